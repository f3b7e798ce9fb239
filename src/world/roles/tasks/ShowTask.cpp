/*
 * Draws a role's wish as a bubble that faces the camera and turns a click into the matching
 * action. The control calls init whenever its task changes, which sets the icon and counts up the
 * task number. A click opens a dialogue or an advertisement, pays out a gift or sends the role to
 * a ride. Dialogues and advertisements end later, so their callbacks carry the task number from
 * the click and complete the task only if it is still the current one.
 */
#include "world/roles/tasks/ShowTask.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/FarmTables.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "farm/park/ParkControl.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "progression/rewards/DropManager.h"
#include "ui/WindowManager.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchHandler.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/tasks/PetTaskWindow.h"
#include "world/roles/tasks/RoleTaskControl.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ShowTask);

namespace {

constexpr int GiftDrop = 40004;
// By TaskType.
constexpr const char* Icons[] = {"", "icon_17", "icon_03", "icon_15", "icon_14", "icon_16", "paobu"};

// The reward is paid whatever has become of the role by the end of the advertisement.
void OfferAdvertisement(const RoleTaskTable& row, Callback completed) {
    const auto done = [&row, completed](const Value&) {
        Analytics::Report(UmengEvents::ev_wanchengrenwuanniu_get);
        RoleTaskControl::Pay(RewardType(row.RewardType), row.RewardNum);
        completed();
    };
    const Callback watch = [done] {
        Analytics::Report(UmengEvents::ev_wanchengrenwuanniu_click);
        Main::Instance->AdsManager->ShowPetAds(enumPetAds::Task, done);
    };
    Analytics::Report(UmengEvents::ev_wanchengrenwuanniu_show);
    WindowManager::OpenWindow(WindowType::AdsWindow, {ShowTask::GetAdsString(row), watch, Callback()});
}

}  // namespace

void ShowTask::Describe(Fields& fields) { fields.Add("Icon", Icon).Add("BackGround", BackGround); }

void ShowTask::OnBegin() { BackGround->AddClickListener({this, &ShowTask::TaskClick}); }

void ShowTask::LateTick() {
    // Copying the camera's rotation keeps the picture flat to the screen however the role turns.
    if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void ShowTask::init(Ref<RoleTaskControl> ctrl) {
    m_TaskControl = ctrl;
    // Counted even when the task becomes None, so callbacks from before a completion no longer
    // match.
    ++m_taskNumber;
    SetShown(ctrl->TaskType != TaskType::None);
    if (ctrl->TaskType == TaskType::None) return;
    Icon->SetSpriteName(Icons[static_cast<std::size_t>(ctrl->TaskType) % std::size(Icons)]);
    Icon->SetSize(ctrl->TaskType == TaskType::RaceTask ? Vec2(255, 350) : Vec2(300));
}

void ShowTask::SetShown(bool shown) {
    // Hiding waits for a later call, so a bubble shown again before then must cancel it or it
    // would vanish after all.
    CancelCall("CloseTask");
    shown ? Object().SetActive(true) : CallLater("CloseTask", 0, [this] { Object().SetActive(false); });
}

void ShowTask::SetBackGroundPos() { BackGround->Object().SetLocalPosition({0, 1100, 0}); }

std::string ShowTask::GetAdsString(const RoleTaskTable& row) {
    constexpr const char* Names[] = {"", "金币", "经验", "钻石"};
    // A type outside 1 to 3 gets the blank name instead of reading past the array.
    return Format("观看广告获取{}个{}", row.RewardNum,
                  Names[row.RewardType > 0 && row.RewardType < 4 ? row.RewardType : 0]);
}

void ShowTask::TaskClick() {
    AudioManager::PlayClick();
    switch (m_TaskControl->TaskType) {
        case TaskType::GoldTask:
        case TaskType::ExpTask: return OfferTrade();
        case TaskType::GiftTask: return OpenGift();
        case TaskType::PlayTask: return GoPlay();
        case TaskType::RaceTask: return OfferRace();
        case TaskType::GoHomeTask:
            WindowManager::OpenWindow(WindowType::PetTaskWindow,
                                      {TaskWinType::Gohome, nullptr, nullptr, m_TaskControl->RoleID});
            return;
        case TaskType::None: return;
    }
}

void ShowTask::OfferTrade() {
    const RoleTaskTable* row = m_TaskControl->CurTable;
    // Row and number are taken at the click, since a new roll may change the control's row while
    // the dialogue is open. The reward that flies is thus the one that was offered.
    const Callback completed{this, [this, row, task = m_taskNumber] {
                                 FlyReward(RewardType(row->RewardType), row->RewardNum);
                                 CompleteIfStill(task);
                             }};
    // Draws of 51 to 99, or 49 in 100, go to an advertisement if one can be shown. The others, and
    // all clicks without one, open the trade.
    if (Random::Range(0, 100) >= 51 && Main::Instance->AdsManager->CanShowPetAds(enumPetAds::Task)) {
        return OfferAdvertisement(*row, completed);
    }
    WindowManager::OpenWindow(WindowType::PetTaskWindow,
                              {TaskWinType::RoleTask, nullptr, completed, m_TaskControl->RoleID, row});
}

void ShowTask::OpenGift() {
    const DropManager::Items drop = Main::Instance->DropManager->GetDrop(GiftDrop);
    if (!drop.empty()) {
        Main::Instance->PurchaseManager->GetDropItem(drop.front());
        FlyReward(drop.front().ID == ItemId::Coin ? RewardType::Gold : RewardType::Diamond, drop.front().Num);
        m_TaskControl->GetGiftHappy();
    }
    // An empty drop ends the task as well, without a reward or the happy pose.
    m_TaskControl->Complete();
}

void ShowTask::GoPlay() {
    const std::vector<int> rides = ParkControl::Instance().GetKursaaDeviceID();
    // The rides may have gone since the task was rolled. The wish then turns into a request for
    // goods and is saved, while the time of the last roll stays.
    if (rides.empty()) {
        m_TaskControl->CreatNormalTask();
        return m_TaskControl->SaveData();
    }
    const int ride = Random::Pick(rides);
    m_TaskControl->RunToPlay(ParkControl::Instance().GetCurCharacterPos(ride), ride);
    // The bubble is just hidden while the role runs; the task is not completed here.
    SetShown(false);
}

void ShowTask::OfferRace() {
    // Copied out of the control, so that the callback can start the race without it.
    const int role = m_TaskControl->RoleID;
    const RewardType reward = m_TaskControl->RaceReward;
    // A race taken up is run even when the role has gone home meanwhile: the runners are copies of their own.
    const Callback start = [bubble = Ref(this), role, reward, task = m_taskNumber] {
        if (bubble) bubble->CompleteIfStill(task);
        Main::Instance->PetManager->CanShowLevelUp = false;
        Main::Instance->PetRoleManager->PrepareToRace(role, reward);
    };
    WindowManager::OpenWindow(WindowType::PetTaskWindow,
                              {TaskWinType::RaceTask, nullptr, start, role, nullptr, reward});
}

void ShowTask::CompleteIfStill(int task) {
    // If the click came at number 4 and a roll has since made it 5, the new wish stays untouched.
    if (task == m_taskNumber) m_TaskControl->Complete();
}

// For show only: no balance changes here. The animation starts from the bubble's place in the
// world.
void ShowTask::FlyReward(RewardType type, int amount) const {
    PetAlwaysTopWindow& overlay = *Main::Instance->PetManager->AlwaysTopWindow;
    const Vec3 from = BackGround->Object().Position();
    if (type == RewardType::Gold) overlay.PlayCoinAnim(amount, from);
    if (type == RewardType::Exp) overlay.PlayExpAnim(amount, from);
    if (type == RewardType::Diamond) overlay.PlayDiamondAnim(amount, from);
}

}  // namespace tuvo
