// The main display's share of the first-day tutorial.

#include "core/Main.h"
#include "engine/animation/Animator.h"
#include "framework/EventBus.h"
#include "platform/Analytics.h"
#include "progression/guide/GuideLogic.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/GuideMessageID.h"
#include "rooms/RoomButtons.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

// What the display does on one message of the tutorial, in the order of these fields.
struct MainWindow::GuideCue {
    // With AllButBanner the level banner goes to ShowOrHideWidgetsButOne as its exception, so the
    // call that hides the rest shows the banner. Nothing makes no call and leaves the display as
    // it stands.
    enum class Strip { Nothing, Everything, AllButBanner };

    int Message;
    Strip Hides = Strip::Nothing;
    int RoomsShown = 0;  // counted from the terrace; 0 leaves them as they are
    // Needs a RoomsShown of at least 1, since the button to animate is looked up at RoomsShown -
    // 1.
    bool AnnouncesLastRoom = false;
    std::string_view Analytics = {};
    // 0 means that no logic is set.
    int Logic = 0;
    std::optional<GuideEnum> NextGuide = {};
    // Runs last, after the other fields have been acted on.
    void (MainWindow::*Then)() = nullptr;
};

// Adds or removes one listener per row, walking the same table both ways, so a new row is covered
// by both calls. A row fills in just the fields it needs, and the defaults switch the other steps
// off.
void MainWindow::RegistGuideMsg(bool regist) {
    using enum GuideCue::Strip;
    using Id = GuideMessageID;
    // Some steps hand on the id of a later one, to stage its needs early.
    static const GuideCue cues[] = {
        {.Message = Id::TouchTuvo_begin,
         .Hides = Everything,
         .RoomsShown = 1,
         .AnnouncesLastRoom = true,
         .Logic = Id::TouchTuvo_begin},
        {.Message = Id::ShowKitchenBtn_begin,
         .Analytics = UmengEvents::ev_guide_mo_1003,
         .Logic = Id::GoToKitchen_begin},
        {.Message = Id::ShowKitchenBtn_finsih, .Hides = AllButBanner, .RoomsShown = 2, .AnnouncesLastRoom = true},
        {.Message = Id::GoToKitchen_finsih, .NextGuide = GuideEnum::Kitchen},
        {.Message = Id::KitchenEat_begin, .Hides = AllButBanner, .RoomsShown = 2, .Logic = Id::KitchenEat_begin},
        {.Message = Id::KitchenEat_finsih, .Logic = Id::KitchenEat_finsih},
        {.Message = Id::ShowBathRoomBtn_finsih,
         .Hides = AllButBanner,
         .RoomsShown = 3,
         .AnnouncesLastRoom = true,
         .Logic = Id::GoToBathroom_begin},
        {.Message = Id::GoToBathroom_finsih, .NextGuide = GuideEnum::Bathroom},
        {.Message = Id::Pee_begin,
         .Hides = AllButBanner,
         .RoomsShown = 3,
         .Analytics = UmengEvents::ev_guide_eat_1005,
         .Logic = Id::GoToBathroom_begin},
        {.Message = Id::Pee_finsih, .Logic = Id::Pee_finsih},
        {.Message = Id::ShowBedRoomBtn_begin, .RoomsShown = 4, .AnnouncesLastRoom = true, .Logic = Id::GoToBed_begin},
        {.Message = Id::GoToBed_finsih, .NextGuide = GuideEnum::BedroomSleep},
        {.Message = Id::TurnOffLight_begin, .Hides = AllButBanner, .Logic = Id::TurnOffLight_begin},
        {.Message = Id::TurnOffLight_finsih, .Logic = Id::TurnOffLight_finsih},
        {.Message = Id::Dream_begin, .Hides = Everything, .Then = &MainWindow::ShowDream},
        {.Message = Id::Dream_finsih,
         .Hides = AllButBanner,
         .Logic = Id::Dream_finsih,
         .Then = &MainWindow::DestroyDream},
        {.Message = Id::TurnOnLight_begin, .Hides = AllButBanner, .Logic = Id::TurnOnLight_begin},
        {.Message = Id::TurnOnLight_finsih, .Logic = Id::TurnOnLight_finsih, .Then = &MainWindow::ShowAllWidgets},
        {.Message = Id::CloseLevelUpWin_finsih, .NextGuide = GuideEnum::GoToPet},
        {.Message = Id::ShowPetBtn_finsih, .Logic = Id::ShowPetBtn_finsih},
    };
    for (const GuideCue& cue : cues) {
        // Capturing the row by reference works because the table is static and outlives this call;
        // a plain local array would leave the listeners with dangling references.
        const OnEvent listener{this, [this, &cue](const Value&) { Follow(cue); }};
        if (regist) {
            Main::Instance->EventBus->AddListener(cue.Message, listener);
        } else {
            Main::Instance->EventBus->RemoveListener(cue.Message, listener);
        }
    }
}

// On ShowKitchenBtn_finsih, for example, all but the banner is hidden, two room buttons are shown
// and button 1, the second from the terrace, plays its animation; the empty and zero fields skip
// the remaining steps. The strip comes first, so the room count is applied on top of it.
void MainWindow::Follow(const GuideCue& cue) {
    using enum GuideCue::Strip;
    if (cue.Hides != Nothing) ShowOrHideWidgetsButOne(false, cue.Hides == AllButBanner ? LevelBannerRef : nullptr);
    if (cue.RoomsShown > 0) ShowRoomButtons(cue.RoomsShown);
    if (cue.AnnouncesLastRoom) RoomButton(cue.RoomsShown - 1)->PlayShowAnim();
    if (!cue.Analytics.empty()) Analytics::Report(cue.Analytics);
    if (cue.Logic != 0) GuideLogic::SetGuideLogic(cue.Logic);
    if (cue.NextGuide) GuideManager::Instance().StartGuide(*cue.NextGuide);
    if (cue.Then) (this->*cue.Then)();
}

// A first day taken up again after the game was closed may have to point the way back to its room before its step
// begins and strips the display; until then the display is as bare as the day's steps keep it.
void MainWindow::StripForResumedFirstDay() {
    const GuideItem* guide = GuideManager::Instance().CurGuide();
    // The item is read only once IsGuiding has held. The comparison goes by the number of the id,
    // so it counts on the first day's guides being numbered no higher than BedroomGetup.
    if (GuideManager::Instance().IsGuiding() && guide->GuideID <= static_cast<int>(GuideEnum::BedroomGetup)) {
        ShowOrHideWidgetsButOne(false, LevelBannerRef);
    }
}

// Clears an earlier dream first, so at most one is held. If the template fails to load,
// mDreamEffect stays null and no dream is shown.
void MainWindow::ShowDream() {
    DestroyDream();
    const Ref<SceneObject> source = Resources::LoadTemplate(DreamEffectName);
    if (!source) return;
    mDreamEffect = source->Clone(Object());
    mDreamEffect->SetLocalPosition({0, 297, 0});
    mDreamEffect->SetLocalScale(1);
    mDreamEffect->SetActive(true);
    mDreamEffect->Find("Bubble")->Get<Animator>()->Play("Bubble_Start");
}

void MainWindow::DestroyDream() {
    // Empties the field before destroying, so a second call, or one with no dream made, does
    // nothing.
    if (mDreamEffect) std::exchange(mDreamEffect, nullptr)->Destroy();
}

}  // namespace tuvo
