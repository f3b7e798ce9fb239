#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "album/paint/ColouringLayer.h"
#include "album/paint/PageView.h"
#include "album/paint/PaintAssetManager.h"
#include "pet/touch/TouchRemapper.h"
#include "ui/WindowBase.h"

namespace engine {
class Animator;
class AudioClip;
class Material;
class AudioSource;
class Camera;
class Label;
class Texture;
}  // namespace engine

namespace tuvo {

class PaintAniObj;

// The picture book, window 3912: the list of pages, and the page being coloured part by part. Its locks: the whole
// book is bought once, for diamonds here or by the payment of its product, and a single page may be opened for a day
// by watching an advertisement.
class PaintWindow : public WindowBase {
public:
    using Color32 = ColouringLayer::Color32;

    static constexpr const char* LockGiftKey = "Paint.lock";
    static constexpr const char* LockGiftFreeKey = "Paint.LockFree";
    // Seconds that one advertisement opens a page for.
    static constexpr std::int64_t Interval = 86400;
    static constexpr int UnlockPrice = 1000;
    static constexpr float AutoNextPer = 0.95f;
    static constexpr float CanDoNextPer = 0.5f;
    static constexpr float FadeInTime = 1.0f;
    // Indexed by pen, as `enColorSound`: the eraser, then purple, orange, yellow, green, red, pink, blue and brown.
    // The reds differ, which the brush relies on to tell whether a pixel holds the current colour already.
    static constexpr std::array<Color32, 9> PenColors{{{0, 0, 0, 0},
                                                       {197, 104, 254, 255},
                                                       {254, 121, 59, 255},
                                                       {255, 238, 91, 255},
                                                       {106, 228, 63, 255},
                                                       {242, 69, 69, 255},
                                                       {249, 110, 231, 255},
                                                       {127, 231, 250, 255},
                                                       {157, 91, 51, 255}}};
    // The page last pressed in the list.
    static inline int ID = 0;

    // Until the book is bought.
    static bool Locked();
    static void BuyPaintSuc();
    static bool LockedFree();
    static void SetLockedFree(bool locked);
    static std::string KeyName(int id);
    // The Unix second until which a page is open; 0 when it never was.
    static std::int64_t GetBookCoolTime(int id);
    static void SetBookUnlockDateByAds(int id, std::int64_t time);
    // Whether the list item at `index` may be locked at all. Whether it is shut now is looked at on every refresh,
    // so that a page a video opened for a day shuts again when the day ends while the game runs.
    static bool IsLockable(int index);

    // Set by the template.
    Ref<SceneObject> MainPage, PaintPage, ScrollViewObj, DrawBtns, FinishBtns, GiftBtn, GiftGameobj, UnlockAllObj,
        AdsTagObj, DrawNextBtn, DrawPreBtn, DeleteBtn, Canvas, ShareBtn;
    // The list page's place for the pet: a model is drawn over all of the widget it lies in, so the pet has one of
    // its own, and the unlock panel, which comes later, covers it.
    Ref<SceneObject> PetPlace;
    Ref<engine::Label> TitleLabel, BtnLabel, TagLabel;
    // Draws only when asked, into a picture of the screen's size.
    Ref<engine::Camera> ShareCamera;
    std::vector<Ref<SceneObject>> Pens;
    // The brushes' sizes in pixels of the page, by `BrushType`; `BrushTex` are round stamps of these sizes.
    std::vector<int> BrushSizes{44, 30, 18};
    std::vector<std::shared_ptr<engine::Texture>> BrushTex;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // The list.
    void RefreshItems();
    void CheckLockGift();
    void ItemClick();
    void GiftButtonClick();
    void BuyGiftClick();
    void BuyCallBack(const Value& data);
    void CloseGiftClick();
    void PaintCloseClick();
    void MainCloseClick();
    void HomeButtonClick();
    void ExitButtonClick(const Value& data);
    // The window has no work of its own each frame.
    void CheckDrawBtns() {}

    // The colouring page.
    void StartDrawing(int id);
    void DealNextStep();
    void DealCurStep();
    void StepToNext();
    void StepToPrevious();
    void CheckAutoNext();
    void ButtonClick(Ref<SceneObject> obj);
    void PenClick(Ref<SceneObject> obj);
    void PenSelected(Ref<SceneObject> obj, bool hassound);
    void RandomPen();
    void ChangeBrush(BrushType type);
    void SaveAllImage();
    static constexpr const char* NotSavedText = "这幅画没存上：磁盘满了或不能写入。";
    // One page brings shaders of its own for its finished parts: "Unlit/Transparent_Cull" for its first and fourth
    // parts, "Unlit/Transparent_Cull_Up" for the others. Each is a material of that name among the content, which
    // then shows the part's colouring; without it a part keeps its look.
    static constexpr int CullPage = 501500;
    static void UseCullShaders(int id, const std::vector<std::shared_ptr<engine::Material>>& parts);
    // The photo of the book that is shared: shown by the share camera half a second after it is asked for.
    void SharePhoto();
    // What the share camera sees, the size of the screen, with no see-through pixels.
    std::shared_ptr<engine::Texture> ShareCameraPicture() const;
    // Named as the camera's photos are.
    static std::string ShareName(const DateTime& now);

    // The brush on the current step's colouring layer: `DrawBrush` and `DrawLineWithBrush` stamp into its pixels
    // alone, `DrawBrushAndSave` also hands them to its texture.
    void DrawBrush(int px, int py) { m_Layer.Stamp(px, py); }
    void DrawBrushAndSave(int px, int py);
    void DrawLineWithBrush(Vec2 start, Vec2 end) { m_Layer.StampLine(start, end); }
    bool CheckPiexls(int startx, int starty, int width, int height) const {
        return m_Layer.AnyColoured(startx, starty, width, height);
    }
    void EndToFillingPixels() { m_Layer.FillIn(); }
    // A new blank colouring layer over `target`, the part texture of the step.
    void SetTargetTexture(std::shared_ptr<engine::Texture> target) { m_Layer.Reset(std::move(target)); }

    // What of the page is in view.
    void CameraMove(float size, float x, float y, bool Imm) { m_AniCamera.Move(size, Vec2(x, y), Imm); }
    float CameraSize() const { return m_AniCamera.Size(); }
    Vec2 CameraMiddle() const { return m_AniCamera.Middle(); }
    Vec2 CameraShow(Vec2 point) const { return m_AniCamera.Show(point); }

    // A finger on the colouring page, on the scene's touch layer 3 while the window is open; never takes the touch.
    static constexpr int TouchLayer = 3;
    bool HandleTouch(const TouchData& touch);

    int CurrentStep() const { return m_CurStep; }
    Ref<SceneObject> PageModel() const { return m_CurPaintAnim; }
    bool PaintFinished() const { return m_PaintFinish; }
    const std::vector<Color32>& DrawingPixels() const { return m_Layer.DrawingPixels(); }
    std::vector<Color32>& DrawingPixels() { return m_Layer.DrawingPixels(); }
    int CurrentPen() const { return m_CurPenID; }
    Ref<SceneObject> Tuvo() const { return m_TuvoObj; }
    static constexpr const char* PetController = "MovrixControl/PaintControl";
    bool NextEnabled() const;
    bool PreEnabled() const;

protected:
    void OnCreate() override;

private:
    void BuildList();
    void ShowGift(bool allowAds);
    void ClearPage();
    void SetNextBtnActive(bool active);
    void CheckPreBtn();
    Routine FadeInAlpha(std::shared_ptr<engine::Material> mat);
    // Shares the photo of the book once it is on the disk, and tells the player when the disk refused it.
    Routine ShareWhenKept();
    std::string m_sharing;
    Ref<engine::Animator> PageAnimator() const;
    bool PageAt(std::string_view state) const;
    void PlayPage(std::string_view state);
    std::shared_ptr<engine::Material> PartMaterial(int step) const;
    void SetPartCollider(int step, bool enabled);
    void PlaceGuide();
    void MoveToStep(int step, bool Imm);
    void Touch(Vec2 position, TouchPhase phase);
    // The page's hop with its cheer between steps.
    void Jump();
    // The next button's own way of saying that the page goes on: "Ani" while the page cheers, "Play" before it
    // moves on by itself.
    void PlayNextBtn(std::string_view state);
    void CancelPending();
    // The pet beside the list, made once: it waves, and the list's tune plays.
    void CreateTuvo();
    void GreetFromList();
    // On the scene's sources, found again after the scene was loaded anew.
    Ref<engine::AudioSource> AudioSrc();
    Ref<engine::AudioSource> PenAudioSrc();
    void Say(std::shared_ptr<engine::AudioClip> clip);
    void StopEraser();

    // The list.
    std::vector<Ref<PaintAniObj>> m_AniObjs;
    Ref<SceneObject> m_TuvoObj;
    Ref<engine::AudioSource> m_AudioSrc, m_PenAudioSrc;
    std::shared_ptr<engine::AudioClip> m_EraseClip;
    Ref<SceneObject> m_GuideObj;
    // The unlock panel's mode: 0 advertisement, 1 purchase.
    int showstate = 1;
    bool m_listening = false;

    // The colouring page.
    int m_CurID = 0;
    const PaintAnimAttr* m_CurPaintAttr = nullptr;
    Ref<SceneObject> m_CurPaintAnim;
    std::vector<Ref<SceneObject>> m_TransFromList;
    std::vector<std::shared_ptr<engine::Texture>> m_AniTextures;
    int m_CurStep = -1;
    bool m_PaintFinish = false;
    bool m_StartDrawing = false;
    // The current step's part texture, the colour laid under its lines, and the brush and pen that lay it.
    ColouringLayer m_Layer;
    BrushType m_BrushType = BrushType::None;
    int m_CurPenID = -1;
    Vec2 m_CurUV{0}, m_OldUV{0};

    // The colouring camera, inside `Canvas`; its holder carries the page model.
    PageView m_AniCamera;
};

}  // namespace tuvo
