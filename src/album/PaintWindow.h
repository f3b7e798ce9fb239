#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "album/paint/PaintAssetManager.h"
#include "engine/tween/Tween.h"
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
    using Color32 = std::array<std::uint8_t, 4>;

    static constexpr const char* LockGiftKey = "Paint.lock";
    static constexpr const char* LockGiftFreeKey = "Paint.LockFree";
    // Seconds that one advertisement opens a page for.
    static constexpr std::int64_t Interval = 86400;
    static constexpr int UnlockPrice = 1000;
    static constexpr float CameraMoveTime = 1.0f;
    static constexpr float AutoNextPer = 0.95f;
    static constexpr float CanDoNextPer = 0.5f;
    static constexpr float FadeInTime = 1.0f;
    // Indexed by pen, as `enColorSound`: the eraser, then purple, orange, yellow, green, red, pink, blue and brown.
    // The reds differ, so the red channel alone tells whether a pixel holds the current colour already.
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
    // Whether the list item at `index` may be locked at all, decided when the list is built.
    static bool IsLockable(int index, int id);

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
    // One page brings shaders of its own for its finished parts: "Unlit/Transparent_Cull" for its first and fourth
    // parts, "Unlit/Transparent_Cull_Up" for the others. Each is a material of that name among the content, which
    // then shows the part's colouring; without it a part keeps its look.
    static constexpr int CullPage = 501500;
    static void UseCullShaders(int id, const std::vector<std::shared_ptr<engine::Material>>& parts);
    // The photo of the book that is shared: shown by the share camera half a second after it is asked for.
    void SharePhoto();
    // What the share camera sees, the size of the screen, with no see-through pixels.
    std::shared_ptr<engine::Texture> ShareCameraPicture() const;
    // "image" and the date and time, each without leading zeros.
    static std::string ShareName(const DateTime& now);

    // The brush on the current step's pixels: `DrawBrush` stamps into the buffer alone, `DrawBrushAndSave` also puts
    // the buffer into the colouring layer, and a line stamps at every (brush width / 4 + 1)-th point of its way.
    void DrawBrush(int px, int py);
    void DrawBrushAndSave(int px, int py);
    void DrawLineWithBrush(Vec2 start, Vec2 end);
    // Whether any pixel of the cell is coloured. A cell reaching past the layer is cut to it.
    bool CheckPiexls(int startx, int starty, int width, int height) const;
    // At the close of a step: the light inside of the part turns white where it was left unpainted, and pales toward
    // white where it was painted thinly.
    void EndToFillingPixels();
    // A new blank colouring layer over `target`, the part texture of the step.
    void SetTargetTexture(std::shared_ptr<engine::Texture> target);

    // What of the page is in view: a size (1 for all of its height), and the middle, in parts of the page from its
    // middle, y up. At once, or with the size and the middle each gliding there over `CameraMoveTime` when it changes.
    void CameraMove(float size, float x, float y, bool Imm);
    float CameraSize() const { return m_CameraSize; }
    Vec2 CameraMiddle() const { return m_CameraMiddle; }
    // Where a point of the page, from its middle and without the view, is shown.
    Vec2 CameraShow(Vec2 point) const;

    // A finger on the colouring page, on the scene's touch layer 3 while the window is open; never takes the touch.
    static constexpr int TouchLayer = 3;
    bool HandleTouch(const TouchData& touch);

    int CurrentStep() const { return m_CurStep; }
    Ref<SceneObject> PageModel() const { return m_CurPaintAnim; }
    bool PaintFinished() const { return m_PaintFinish; }
    const std::vector<Color32>& DrawingPixels() const { return m_DrawingPiexls; }
    std::vector<Color32>& DrawingPixels() { return m_DrawingPiexls; }
    int CurrentPen() const { return m_CurPenID; }
    Ref<SceneObject> Tuvo() const { return m_TuvoObj; }
    static constexpr const char* PetController = "MovrixControl/PaintControl";
    bool NextEnabled() const;

protected:
    void OnCreate() override;

private:
    void BuildList();
    void ShowGift(bool allowAds);
    void ClearPage();
    void SetNextBtnActive(bool active);
    void CheckPreBtn();
    Routine FadeInAlpha(std::shared_ptr<engine::Material> mat);
    Ref<engine::Animator> PageAnimator() const;
    bool PageAt(std::string_view state) const;
    void PlayPage(std::string_view state);
    std::shared_ptr<engine::Material> PartMaterial(int step) const;
    void SetPartCollider(int step, bool enabled);
    void PlaceGuide();
    void MoveToStep(int step, bool Imm);
    void Touch(Vec2 position, TouchPhase phase);
    void ApplyDrawing();
    void BlendPixel(Color32& pixel, std::uint8_t brushAlpha) const;
    int RowStart(int x, int y, int row) const;
    // The page's hop with its cheer between steps.
    void Jump();
    // The next button's own way of saying that the page goes on: "Ani" while the page cheers, "Play" before it
    // moves on by itself.
    void PlayNextBtn(std::string_view state);
    void CancelPending();
    void ApplyCamera();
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
    std::shared_ptr<engine::Texture> m_TargetTex;
    std::vector<Color32> m_TargetPixels;
    int m_TargetTexWidth = 0, m_TargetTexHeight = 0;
    std::shared_ptr<engine::Texture> m_DrawingTex;
    std::vector<Color32> m_DrawingPiexls;
    BrushType m_BrushType = BrushType::None;
    std::vector<Color32> m_BrushPiexls;
    int m_BrushWidth = 0, m_BrushHeight = 0, m_BrushHalfWidth = 0, m_BrushHalfHeight = 0;
    int m_CurPenID = -1;
    Color32 m_CurColor{0, 0, 0, 0};
    bool m_EraserModel = false;
    Vec2 m_CurUV{0}, m_OldUV{0};

    // The colouring camera: the page model's holder inside `Canvas`, scaled and shifted so that the framed part of
    // the page fills the canvas; whatever the holder carries, and the rays cast through it, move with the view.
    Ref<SceneObject> m_AniCamera;
    float m_CameraSize = 1;
    Vec2 m_CameraMiddle{0};
    engine::Tween m_CameraSizeTween, m_CameraMoveTween;
};

}  // namespace tuvo
