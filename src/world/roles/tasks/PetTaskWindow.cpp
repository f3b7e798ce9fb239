/*
 * Runs the dialogue between a role and the player, with one first page for all kinds of talk and a
 * second page on which missing goods can be bought. OnOpen reads the arguments, fills the first
 * page and then places the speaker's model. For a trade, confirming either turns to the second
 * page or hands over the goods; buying or watching an advertisement fills the barn and leads back
 * to the first page. A completed trade keeps the window open for a thank-you, and its confirm
 * callback waits for OnClose. The barn is counted afresh at each decision, so goods from elsewhere
 * count too.
 */
#include "world/roles/tasks/PetTaskWindow.h"

#include "core/GameConfig.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/FarmTables.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "farm/barn/BarnManager.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "progression/tasks/TaskManager.h"
#include "ui/WindowManager.h"
#include "world/manager/PetManager.h"
#include "world/race/PetRaceWindow.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/RoleModels.h"
#include "world/roles/tasks/RoleTaskControl.h"
#include "world/ui/PetWindow.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetTaskWindow);

namespace {

// Gold and any type not named here share the last icon.
const char* IconOf(RewardType type) {
    return type == RewardType::Exp ? "icon_03" : type == RewardType::Diamond ? "icon_02" : "icon_01";
}

const BarnItemsTable& Goods(const RoleTaskTable& task) { return BarnManager::GetBarnDataTable().At(task.Target); }

}  // namespace

// The list ends at the role's id, so the task row and the race reward keep the values of the last
// opening. The dog's dialogues read neither.
Ref<WindowBase> PetTaskWindow::OpenDog(TaskWinType type, PetTaskCallBack confirm) {
    return WindowManager::OpenWindow(WindowType::PetTaskWindow, {type, nullptr, confirm, PetManager::Dogid});
}

void PetTaskWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("Stage", Stage).Add("FirstWin", FirstWin).Add("DetailText", DetailText);
    fields.Add("NeedItemObj", NeedItemObj).Add("ItemSprite", ItemSprite).Add("ItemNum", ItemNum);
    fields.Add("RewardSprite", RewardSprite).Add("RewardNum", RewardNum);
    fields.Add("RaceItemObj", RaceItemObj)
        .Add("RaceRewardSprite", RaceRewardSprite)
        .Add("RaceRewardNum", RaceRewardNum);
    fields.Add("DogBuyTitle", DogBuyTitle).Add("MovieObj", MovieObj).Add("AndroidAdsImg", AndroidAdsImg);
    fields.Add("BuyBtnLabel", BuyBtnLabel).Add("SecondWin", SecondWin);
    fields.Add("SecondItemSprite", SecondItemSprite).Add("SecondItemNum", SecondItemNum);
    fields.Add("SecondPriceNum", SecondPriceNum).Add("SecondBuyBtn", SecondBuyBtn).Add("SecondAdsBtn", SecondAdsBtn);
    fields.Handler("ConfirmClick", this, &PetTaskWindow::ConfirmClick);
    fields.Handler("CancelClick", this, &PetTaskWindow::CancelClick);
    fields.Handler("SecondWinCancelClick", this, &PetTaskWindow::SecondWinCancelClick);
    fields.Handler("SecondWinConfirmClick", this, &PetTaskWindow::SecondWinConfirmClick);
    fields.Handler("SecondWinAdsBtnClick", this, &PetTaskWindow::SecondWinAdsBtnClick);
}

void PetTaskWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Object().SetLocalPosition({0, 0, -3000});
    // Cleared before ShowPage, so that the buttons start in their normal role. The arguments come
    // next, because both the page and the model depend on the kind of dialogue and the role's id.
    m_IsDelayed = false;
    ReadArguments(args);
    ShowPage(true);
    CreatRole();
    Main::Instance->AdsManager->ShowBannerAds(AdsPlacements::Native_Task);
}

void PetTaskWindow::OnClose() {
    WindowBase::OnClose();
    CancelCall("DelayToClose");
    // Exchanging the flag and the callback before the call means that one trade cannot be
    // completed twice. A window closed without a trade skips this block, and its confirm callback
    // is not run here.
    if (m_RoleObj) m_RoleObj->Destroy();
    // However the thank-you ends, the goods are gone and the task is done.
    if (std::exchange(m_IsDelayed, false)) {
        std::exchange(ConfirmCallBack, nullptr)();
        Main::Instance->TaskManager->RefreshTask(DailyTaskID::CompleteTask, 1);
    }
    Main::Instance->AdsManager->HideBannerAds(AdsPlacements::Native_Task);
}

// A window that came over this one, such as a level's rewards, may have brought goods to the barn: the trade shows
// what is still missing, and asks no diamonds for goods that are there now.
void PetTaskWindow::OnActive() {
    WindowBase::OnActive();
    if (m_Wintype != TaskWinType::RoleTask || m_IsDelayed || !m_TaskTable) return;
    // The second page stays only if it was open and goods are still missing. Say 5 are wanted and
    // 2 held: if one more arrives, the page is filled again for 2 instead of 3; if three arrive,
    // the first page returns, ready for the trade.
    ShowPage(!SecondWin->ActiveSelf() || Missing() <= 0);
}

void PetTaskWindow::ReadArguments(const Args& args) {
    m_Wintype = args[0].As<TaskWinType>();
    // A nullptr argument gives an empty callback, which also drops the one from an earlier
    // opening. An argument left out keeps it.
    if (args.Count() > 1) CancelCallBack = args[1].Or(PetTaskCallBack());
    if (args.Count() > 2) ConfirmCallBack = args[2].Or(PetTaskCallBack());
    if (args.Count() > 4) m_TaskTable = args[4].Or<const RoleTaskTable*>(nullptr);
    m_RoleID = args[3].Or(m_RoleID);
    m_RaceReward = args[5].Or(m_RaceReward);
    // Needs the role's id settled above. The value is kept until the trade, where it tells the
    // task shown here from one rolled later.
    m_taskRolled = Main::Instance->PetRoleManager->TaskRolled(m_RoleID);
}

void PetTaskWindow::CreatRole() {
    const bool dog =
        m_Wintype == TaskWinType::Dog || m_Wintype == TaskWinType::AnotherDog || m_Wintype == TaskWinType::DogBuy;
    const Vec3 position = dog                                ? Vec3(0, 100, 500)
                          : m_Wintype == TaskWinType::Gohome ? Vec3(0, -50, 500)
                                                             : Vec3(-160, -30, 500);
    const float scale = m_RoleID == RoleId::Tall ? 250 : m_RoleID == RoleId::OwnPet() ? 350 : 300;
    // The dog's dialogues show the dog whatever id was passed, while the voice below follows the
    // id.
    m_RoleObj = RoleModels::CreateForWindow(dog ? PetManager::Dogid : m_RoleID, Stage, position, scale, "say_hi");
    PetRoleManager::PlaySound(m_RoleID, true);
}

void PetTaskWindow::ShowPage(bool first) {
    FirstWin->SetActive(first);
    SecondWin->SetActive(!first);
    first ? WindowInit() : ShowBuyPage();
}

// Sets every optional part afresh, since an earlier dialogue or page may have left it shown. The
// dog's offer only switches parts on, so they have to be off and the button has to have its plain
// text before the switch below.
void PetTaskWindow::WindowInit() {
    NeedItemObj->SetActive(m_Wintype == TaskWinType::RoleTask);
    RaceItemObj->SetActive(m_Wintype == TaskWinType::RaceTask);
    DogBuyTitle->SetActive(m_Wintype == TaskWinType::DogBuy);
    MovieObj->SetActive(false);
    AndroidAdsImg->SetActive(false);
    BuyBtnLabel->SetText("确定");
    // Words that stand alone take the middle of the dialogue.
    const bool alone = !NeedItemObj->ActiveSelf() && !RaceItemObj->ActiveSelf() && !DogBuyTitle->ActiveSelf();
    DetailText->Object().SetLocalPosition({0, alone ? -55 : 20, 0});
    switch (m_Wintype) {
        case TaskWinType::RoleTask: return ShowGoods();
        case TaskWinType::Gohome: return DetailText->SetText("我要回家啦，我们下次再玩吧！");
        case TaskWinType::Dog: return DetailText->SetText("汪汪！赶快走开！再来就咬你了！");
        case TaskWinType::AnotherDog: return DetailText->SetText("接下来我来守护你的菜！");
        case TaskWinType::DogBuy: return ShowDogOffer();
        case TaskWinType::RaceTask:
            RaceRewardSprite->SetSpriteName(IconOf(m_RaceReward));
            RaceRewardNum->SetNumber(PetRaceWindow::WinnerReward(Main::Instance->MainGameLogic->Level()));
            return DetailText->SetText("想和我赛跑吗？");
    }
}

// Zero or less means that there is enough: with 5 wanted and 8 held it gives -3. Callers therefore
// test for more than zero. It needs a task row, which only the trade dialogue can count on.
int PetTaskWindow::Missing() const {
    return m_TaskTable->TargetNum - Main::Instance->BarnManager->GetCount(m_TaskTable->Target);
}

void PetTaskWindow::ShowGoods() {
    const int held = Main::Instance->BarnManager->GetCount(m_TaskTable->Target);
    DetailText->SetText(Missing() > 0 ? Format("仓库中现有{}个，还差{}个", held, Missing())
                                      : Format("仓库中现在有{}个", held));
    ItemSprite->SetSpriteName(Goods(*m_TaskTable).Icon);
    ItemNum->SetNumber(m_TaskTable->TargetNum);
    RewardSprite->SetSpriteName(IconOf(RewardType(m_TaskTable->RewardType)));
    RewardNum->SetNumber(m_TaskTable->RewardNum);
}

void PetTaskWindow::ShowDogOffer() {
    // Copied once, so that the button's text and picture below rest on the same state even if the
    // offer changes later. In states that are neither ready for an advertisement nor paid in
    // diamonds, the plain confirm button stays.
    StateWhenOpenUI = PetWindow::DogFuncAdsState;
    DetailText->SetText("领养后狗狗会在1小时内看护你的乐园！");
    if (StateWhenOpenUI == FuncAdsState::AdsReady) {
        MovieObj->SetActive(true);
        BuyBtnLabel->SetText("免费领养");
        Analytics::Report(UmengEvents::ev_lingyangwangcai_show);
    } else if (CostsDiamonds(StateWhenOpenUI)) {
        AndroidAdsImg->SetActive(true);
        BuyBtnLabel->SetText(Format("     {}", PetWindow::DogPrice));
    }
}

void PetTaskWindow::ShowBuyPage() {
    // The count and the price are stored together, and the purchase uses both as they were shown.
    // Every visit to this page works them out again.
    m_missing = Missing();
    const int coins = Goods(*m_TaskTable).Realprice * m_missing;
    // The division rounds down, but the price is at least one diamond. At a rate of 100 coins, for
    // example, 2 goods at 30 make 60 coins, which gives 0 and is raised to 1; 250 coins cost 2.
    m_NeedDiamond = std::max(1, coins / Main::Instance->GameConfig->GetGoldToZuanShi());
    SecondItemSprite->SetSpriteName(Goods(*m_TaskTable).Icon);
    SecondItemNum->SetText(Format("X{}", m_missing));
    SecondPriceNum->SetNumber(m_NeedDiamond);

    // An advertisement can stand in for one or two missing goods, not for more. Without its
    // button, the buy button moves to the middle; with it, the buy button shifts left to make
    // room.
    const bool byAdvertisement = m_missing <= 2 && Main::Instance->AdsManager->CanShowPetAds(enumPetAds::Task);
    if (byAdvertisement) Analytics::Report(UmengEvents::ev_wanchengrenwuanniu_show);
    SecondAdsBtn->SetActive(byAdvertisement);
    const Vec3 place = SecondBuyBtn->LocalPosition();
    SecondBuyBtn->SetLocalPosition({byAdvertisement ? -110 : 0, place.y, place.z});
}

void PetTaskWindow::ConfirmClick() {
    // A click during the thank-you just ends it early; OnClose does what remains.
    if (m_IsDelayed) return Close();
    AudioManager::PlayClick();
    switch (m_Wintype) {
        case TaskWinType::RoleTask: return Missing() > 0 ? ShowPage(false) : HandOver();
        // The window is not closed here, unlike after a race is accepted, where the callback runs
        // first and the close follows.
        case TaskWinType::DogBuy: return ConfirmCallBack();
        case TaskWinType::RaceTask: ConfirmCallBack(); return Close();
        default: return Close();
    }
}

// Called when nothing is missing. Goods, reward and saved task are settled at once; the confirm
// callback is left for OnClose, which the flag set below tells to run it.
void PetTaskWindow::HandOver() {
    Main::Instance->BarnManager->UseItems(m_TaskTable->Target, m_TaskTable->TargetNum);
    RoleTaskControl::Pay(RewardType(m_TaskTable->RewardType), m_TaskTable->RewardNum);
    // Paid now, so done now: a game stopped during the thank-you would otherwise ask for the same goods again. A task
    // that the role has brought while the window was open stays with it.
    Main::Instance->PetRoleManager->SaveTaskDone(m_RoleID, m_taskRolled);
    Analytics::Report(UmengEvents::ev_jiao_done_1067);
    m_IsDelayed = true;
    RoleModels::Play(*m_RoleObj, "happy");
    PetRoleManager::PlaySound(m_RoleID, false);
    DetailText->SetText("真好吃！谢谢你！");
    // The pause lets the animation and the words be seen. OnClose cancels this call when the
    // player is quicker.
    CallLater("DelayToClose", 3.8f, {this, &PetTaskWindow::Close});
}

void PetTaskWindow::CancelClick() {
    std::exchange(CancelCallBack, nullptr)();
    CloseWithSound();
}

void PetTaskWindow::SecondWinCancelClick() {
    AudioManager::PlayClick();
    ShowPage(true);
}

void PetTaskWindow::SecondWinConfirmClick() {
    AudioManager::PlayClick();
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    // With too few diamonds nothing is taken, and the second page stays beneath the offer that
    // opens.
    if (!wallet.HasEnoughDiamondToSpend(m_NeedDiamond)) return Main::Instance->GiftManager->OpenDiamondGift();
    wallet.BuyDiamond(-m_NeedDiamond);
    Main::Instance->BarnManager->AddItems(m_TaskTable->Target, m_missing, false);
    // Buying does not hand the goods over: the first page now shows the new count, and the player
    // still has to confirm the trade.
    ShowPage(true);
}

void PetTaskWindow::SecondWinAdsBtnClick() {
    AudioManager::PlayClick();
    Analytics::Report(UmengEvents::ev_wanchengrenwuanniu_click);
    // Goods and count are copied, because the window may be gone or serve another task when the
    // advertisement ends. The barn gets them in any case; the page turns only if the window still
    // exists and its second page is visible.
    const auto done = [window = Ref(this), goods = m_TaskTable->Target, count = m_missing](const Value&) {
        Analytics::Report(UmengEvents::ev_wanchengrenwuanniu_get);
        Main::Instance->BarnManager->AddItems(goods, count, false);
        if (window && window->SecondWin->ActiveInScene()) window->ShowPage(true);
    };
    Main::Instance->AdsManager->ShowPetAds(enumPetAds::Task, done);
}

}  // namespace tuvo
