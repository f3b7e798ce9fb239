/*
 * Shows the current round as seven cells and, when opened after a confirmed sign-in, presents the
 * reward and leads on to where it can be used. Opening fills the cells and the hidden reward panel
 * first; a routine then reveals the panel one frame later, and its OK button picks the next place
 * by the kind of reward. All of it reads the step that SignControl holds, so that step must stay
 * the same between the opening and the press.
 */
#include "progression/signin/SignWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "decor/addons/ItemStateShareData.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "engine/widgets/Localization.h"
#include "progression/rewards/RewardOverlay.h"

namespace tuvo {
namespace {

constexpr int FlyingIcons = 8;

// After a sign-in NextSignId still names the step just taken, so this is the row that was paid:
// 203 gives day 3 and row 203.
const SignInTable* TodaysRow() { return SignControl::Instance().GetTable(SignControl::Instance().Today()); }

}  // namespace

REGISTER_BEHAVIOUR(SignWindow);

void SignWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("Items", Items)
        .Add("RewardPanel", RewardPanel)
        .Add("CloseButton", CloseButton)
        .Add("RewardIcon", RewardIcon)
        .Add("RewardLabel", RewardLabel)
        .Add("OkBtnName", OkBtnName)
        .Add("SignInEffect", SignInEffect);
    fields.Handler("OnOk", this, &SignWindow::OnOk);
}

void SignWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    UpdateView();
    // Without a row there is nothing to present, and OnOk would have no row to read.
    if (args[0].Or(false) && TodaysRow()) StartRoutine(PresentReward());
}

void SignWindow::UpdateView() {
    const SignControl& sign = SignControl::Instance();
    for (int day = 1; day <= SignControl::DAY_PRE_ROUND; ++day) {
        // Days count from 1 and cells from 0. Items needs seven entries, since at() throws on a
        // missing one.
        Items.at(day - 1)->Show(day, sign.GetTable(day), sign.GetState(day));
    }
    // Filled in while the panel is hidden, so that PresentReward has only to reveal it.
    if (TodaysRow()) DescribeReward(*TodaysRow());

    SignInEffect->Object().SetLocalPosition(Items.at(sign.Today() - 1)->Object().LocalPosition() - Vec3(0, 50, 0));
    // After a restart the marked day is tomorrow's, which has not been signed.
    SignInEffect->Object().SetActive(sign.IsStepTaken());
    RewardPanel->SetActive(false);
    CloseButton->SetActive(true);
}

void SignWindow::DescribeReward(const SignInTable& row) {
    RewardIcon->SetSpriteName(row.iconId);
    if (row.propsId == SignControl::GuardDogId) {
        OkBtnName->SetText(Localization::Get("GO_TO_PET"));
        RewardLabel->SetText(Localization::Get("DOG_PROTECT"));
    } else if (SignControl::IsClothing(row)) {
        const auto garment = Main::Instance->WardrobeItemManager->FindItem(row.propsId);
        OkBtnName->SetText(Localization::Get("TRY_PUTON"));
        RewardLabel->SetText(garment ? garment->AddOn->Name() : "");
    } else {
        OkBtnName->SetText(Localization::Get("OK"));
        RewardLabel->SetText(Format("X{}", SignControl::RewardCount(row)));
    }
}

// The close button stays: a window that is hidden in this frame never comes to the end of the routine.
Routine SignWindow::PresentReward() {
    // UpdateView has just shown the stamp for the step taken. It is taken away here so that OnOk
    // can play it as the answer to the press.
    SignInEffect->Object().SetActive(false);
    co_await NextFrame();
    RewardPanel->SetActive(true);
}

void SignWindow::OnOk() {
    RewardPanel->SetActive(false);
    AudioManager::PlayClick();
    // The panel is revealed only by PresentReward, which OnOpen starts only when this row exists.
    const SignInTable& row = *TodaysRow();
    if (row.propsId == SignControl::GuardDogId) {
        Close();
        GameStateManager::Instance().FireAction(GameAction::RequirePetInfo);
    } else if (SignControl::IsClothing(row)) {
        JumpToWardrobe(row.propsId);
    } else {
        // The count comes from RewardCount again, so it follows the same doubling rule as the
        // label.
        RewardOverlay::FlyMoney(row.propsId, SignControl::RewardCount(row), FlyingIcons,
                                RewardIcon->Object().Position());
        SignInEffect->Object().SetActive(true);
        SignInEffect->Play("QD_UI_Gou_01");
    }
}

void SignWindow::JumpToWardrobe(int clothId) {
    const auto garment = Main::Instance->WardrobeItemManager->FindItem(clothId);
    // A garment that is not found leaves the sign-in window open, with the reward panel already
    // hidden by OnOk.
    if (!garment) return;
    Close();
    GameStateManager& states = GameStateManager::Instance();
    states.FireAction(GameAction::OpenWardrobe,
                      WardrobeShareData(garment, garment->Category, states.CurrentState, Ref<WindowBase>(this)));
}

}  // namespace tuvo
