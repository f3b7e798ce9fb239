#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "album/paint/PaintBook.h"
#include "album/paint/PaintCanvas.h"
#include "album/paint/PaintView.h"
#include "engine/tween/Tween.h"
#include "ui/WindowBase.h"

namespace engine {
class Animator;
class AudioClip;
class Material;
class AudioSource;
class Label;
class Texture;
}  // namespace engine

namespace tuvo {

class PaintAniObj;

// The picture book, window 3912: the list of pages, and the page being coloured part by part. Its locks: the whole
// book is bought once (a paid product), and a single page may be opened for a day by watching an advertisement.
class PaintWindow : public WindowBase {
public:
    static constexpr const char* LockGiftKey = "Paint.lock";
    static constexpr const char* LockGiftFreeKey = "Paint.LockFree";
    // Seconds that one advertisement opens a page for.
    static constexpr std::int64_t Interval = 86400;
    static constexpr int UnlockPrice = 1000;
    static constexpr float FadeInTime = 1.0f;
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
        AdsTagObj, DrawNextBtn, DrawPreBtn, Canvas, GuideHand, ShareBtn;
    Ref<engine::Label> TitleLabel, BtnLabel, TagLabel;
    std::vector<Ref<SceneObject>> Pens;
    // The brushes' sizes in pixels of the page, by `BrushType`.
    std::vector<int> BrushSizes{44, 30, 18};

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
    void ExitButtonClick(const Value& data);

    // The colouring page.
    void StartDrawing(int id);
    void DealNextStep();
    void DealCurStep();
    void StepToNext();
    void StepToPrevious();
    void CheckAutoNext();
    void PenClick(Ref<SceneObject> pen);
    void PenSelected(Ref<SceneObject> pen, bool hassound);
    void RandomPen();
    void ChangeBrush(BrushType type);
    void SaveAllImage();
    void NextClick();
    void PreClick();
    void DeleteClick();
    void ShareClick();
    void SharePhoto();
    // "image" and the date and time, each without leading zeros.
    static std::string ShareName(const DateTime& now);

    // A finger on the page, in pixels of the page; `began` for the first sample of a stroke.
    void Touch(Vec2 pixel, bool began);
    void TouchMissed();
    void TouchEnded();

    int CurrentStep() const { return m_CurStep; }
    // Whether a finger on this object paints the current step.
    bool IsCurrentPart(const SceneObject& object) const;
    Ref<SceneObject> PageModel() const { return m_CurPaintAnim; }
    bool PaintFinished() const { return m_PaintFinish; }
    const PaintCanvas* CurrentCanvas() const { return m_canvas.get(); }
    int CurrentPen() const { return m_CurPenID; }
    Ref<SceneObject> Tuvo() const { return m_TuvoObj; }
    static constexpr const char* PetController = "MovrixControl/PaintControl";
    bool NextEnabled() const;
    const PaintView* View() const { return m_view.get(); }

protected:
    void OnCreate() override;

private:
    enum class ShowState { Ads, Purchase };

    // A step's part: the page model's sheet, its line art and the colouring layer laid under it.
    struct PartView {
        Ref<SceneObject> Root;
        std::shared_ptr<engine::Material> Material;
        std::shared_ptr<engine::Texture> Art, Layer;
        std::vector<PaintCanvas::Rgba> Saved;
    };

    void BuildList();
    void ShowGift(bool allowAds);
    void ClearPage();
    void BuildPage();
    void OpenCanvas();
    void ApplyLayer();
    void SetNextBtnActive(bool active);
    void CheckPreBtn();
    void FadeIn(std::shared_ptr<engine::Material> material);
    Ref<engine::Animator> PageAnimator() const;
    bool PageAt(std::string_view state) const;
    void PlayPage(std::string_view state);
    void SetPartTouchable(int step, bool touchable);
    void PlaceGuide(const PaintAnimPartAttr& step);
    void FinishPage();
    void MoveView(const PaintAnimPartAttr& step, bool immediate);
    // The page's bounce at its end, and its hop with the page's cheer between steps.
    void Cheer();
    void Jump();
    void CancelPending();
    // The pet beside the list, made once: it waves, and the list's tune plays.
    void CreateTuvo();
    void GreetFromList();
    // On the scene's sources, found again after the scene was loaded anew.
    Ref<engine::AudioSource> AudioSrc();
    Ref<engine::AudioSource> PenAudioSrc();
    void Say(std::shared_ptr<engine::AudioClip> clip);
    void StopEraser();

    std::vector<Ref<PaintAniObj>> m_AniObjs;
    Ref<SceneObject> m_TuvoObj;
    Ref<engine::AudioSource> m_AudioSrc, m_PenAudioSrc;
    std::shared_ptr<engine::AudioClip> m_EraseClip;
    std::shared_ptr<const PaintAnimAttr> m_CurPaintAttr;
    Ref<SceneObject> m_CurPaintAnim;
    std::vector<PartView> m_parts;
    std::unique_ptr<PaintCanvas> m_canvas;
    // Holds the page model inside `Canvas`, and frames the step's part.
    Ref<SceneObject> m_viewHolder;
    std::unique_ptr<PaintView> m_view;
    int m_CurID = 0;
    int m_CurStep = -1;
    bool m_PaintFinish = false;
    bool m_StartDrawing = false;
    BrushType m_BrushType = BrushType::None;
    int m_CurPenID = -1;
    Vec2 m_CurUV{0}, m_OldUV{0};
    ShowState m_showstate = ShowState::Purchase;
    bool m_listening = false;
};

}  // namespace tuvo
