/*
 * Builds the level ladder once, redraws it at each opening and, during a level-up, animates the
 * marker's climb. OnCreate fills Levels, which the drawing, the jump and the marker index by level
 * - 1. OnOpen sets a flag that the next LateTick turns into the scroll jump and, if IsAutoUp is
 * set, into PlayUpgradeAni. That routine ends in the reward window, whose closing leaves the scene
 * if IsAutoUp is still set.
 */
#include "progression/levelup/UpgradeWin.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioEnum.h"
#include "data/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/touch/TouchListener.h"
#include "pet/MainGameLogic.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/levelup/LevelUpSceneController.h"
#include "progression/levelup/LevelUpState.h"
#include "progression/rewards/RewardWinControl.h"

namespace tuvo {
namespace {

constexpr int SlotsPerBlock = 18;
constexpr int SlotsBelowFirstLevel = 3;
constexpr Vec3 MarkerPlace{0, 25, 0};
constexpr float SceneryPeriod = 900;

int PetLevel() { return Main::Instance->MainGameLogic->Level(); }
LevelUpHelper& Helper() { return *Main::Instance->LevelUpHelper; }

}  // namespace

REGISTER_BEHAVIOUR(LevelGrid);
REGISTER_BEHAVIOUR(UpgradeWin);

void LevelGrid::Sort(std::vector<Ref<SceneObject>>& children) {
    // Names are compared as numbers, so 10 stands above 9, which a comparison of text would not
    // give. A name that is no number counts as 0, and equal ones keep their order.
    std::ranges::stable_sort(children, std::greater(),
                             [](const Ref<SceneObject>& child) { return ParseInt(child->Name).value_or(0); });
}

void UpgradeWin::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("LevelsGrid", LevelsGrid)
        .Add("LevelSv", LevelSv)
        .Add("TopSv", TopSv)
        .Add("BelowSv", BelowSv)
        .Add("MaskCollider", MaskCollider)
        .Add("TuvoTrans", TuvoTrans)
        .Add("LightTrans", LightTrans);
    fields.Handler("OnCloseBtnClick", this, &UpgradeWin::OnCloseBtnClick);
}

void UpgradeWin::OnCreate() {
    WindowBase::OnCreate();
    InitLevels();
    LevelSv->Moved.Add({this, &UpgradeWin::LevelScrollMoving});
}

void UpgradeWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    ShouldRePosition = true;
    MaskCollider->SetActive(false);
    // The level that is about to be climbed to keeps its gift until the marker is there.
    const int reached = std::max(PetLevel() - (Helper().IsAutoUp ? 1 : 0), 1);
    // While IsAutoUp is set, a pet at level 8 has levels 1 to 7 drawn as reached and the marker
    // starts at 7. Otherwise it starts at 8.
    for (int level = 1; level <= static_cast<int>(Levels.size()); ++level) DrawLevel(level, level <= reached);
    InitTuvo(reached);
}

void UpgradeWin::LateTick() {
    if (!std::exchange(ShouldRePosition, false)) return;
    JumpToLevel(PetLevel());
    if (Helper().IsAutoUp) StartRoutine(PlayUpgradeAni());
}

// Counts the blocks that hold the unused slots and all levels, rounded up: 15 levels and 3 unused
// slots just fill one block, while 16 levels need two.
int UpgradeWin::BlocksFor(int maxLevel) { return (maxLevel + SlotsBelowFirstLevel - 1) / SlotsPerBlock + 1; }

void UpgradeWin::InitLevels() {
    const int blocks = BlocksFor(Main::Instance->MainGameLogic->MaxLevel());
    for (int index = 0; index < blocks; ++index) {
        const Ref<SceneObject> block = Resources::Instantiate("UI/Upgrade/LevelsContainer", LevelsGrid->Object());
        block->Name = ToText(index);
        for (int slot = 0; slot < SlotsPerBlock; ++slot) {
            // Slot 3 of block 0 becomes level 1, and slot 0 of block 1 becomes level 16.
            InitSlot(*block->Find(Format("Level{}", slot)), index * SlotsPerBlock + slot - SlotsBelowFirstLevel + 1);
        }
    }
    LevelsGrid->Reposition();
}

void UpgradeWin::InitSlot(SceneObject& slot, int level) {
    if (level < 1 || level > Main::Instance->MainGameLogic->MaxLevel()) return slot.SetActive(false);
    const Ref<SceneObject> button = slot.Find("Button");
    // The name carries the level to OnLevelClick, which parses it back.
    button->Name = ToText(level);
    button->Find("Background/LabelLevel")->Get<Label>()->SetNumber(level);
    TouchListener::Of(button).Clicked.Add({this, &UpgradeWin::OnLevelClick});
    // Relies on the levels arriving in ascending order, so that level 5 lands at index 4.
    Levels.push_back(button->Get<Sprite>());
}

void UpgradeWin::DrawLevel(int level, bool reached) {
    Levels.at(level - 1)->SetSpriteName(reached ? "sj_bg_dj_01_" : "sj_bg_dj_02");
    const Ref<SceneObject> gift = ButtonOf(level).Parent()->Find("Flower");
    gift->SetActive(!reached);
    // Party levels get a picture of their own; the rest cycle through three, as level 7 gives 7 %
    // 3 + 1 = 2.
    gift->Get<Sprite>()->SetSpriteName(Helper().IsShouldShowParty(level) ? "sj_bg_wj_19"
                                                                         : Format("sj_icon_lh_0{}", level % 3 + 1));
}

void UpgradeWin::InitTuvo(int level) {
    LightTrans->SetParent(ButtonOf(level), Keep::LocalPose);
    LightTrans->SetLocalPosition(Vec3(0));
    TuvoTrans->SetParent(ButtonOf(level), Keep::LocalPose);
    TuvoTrans->SetLocalPosition(MarkerPlace);
}

// Centres the level, unless that would show empty space beyond an end of the ladder.
void UpgradeWin::JumpToLevel(int level) {
    const Rect ladder = LevelSv->ContentBounds();
    const float half = LevelSv->View().Height() / 2;
    const float wanted = LevelSv->Object().ToLocal(ButtonOf(level).Position()).y;
    // The lower end is applied last, so it wins if the ladder is shorter than the view. With a
    // ladder from 0 to 2000 and a view 800 high, a level at 1900 puts the centre at 1600.
    const float center = std::max(std::min(wanted, ladder.Max().y - half), ladder.Min().y + half);
    LevelSv->MoveRelative({0, LevelSv->View().ClipOffset.y - center});
}

// The scenery repeats, so it only ever needs to move by less than one period.
void UpgradeWin::LevelScrollMoving() {
    // An offset of 950 gives a shift of -50.
    const Vec3 shift{0, -Repeat(LevelSv->View().ClipOffset.y, SceneryPeriod), 0};
    TopSv->SetLocalPosition(shift);
    BelowSv->SetLocalPosition(shift);
}

Routine UpgradeWin::PlayUpgradeAni() {
    const int level = PetLevel();
    MaskCollider->SetActive(true);
    co_await Seconds(0.5f);

    Tween::ScaleTo(*LightTrans, Vec3(0), 0.1f);
    // Changing the parent first makes MarkerPlace relative to the new level's button, so the tween
    // ends there.
    TuvoTrans->SetParent(ButtonOf(level));
    Tween::LocalMove(*TuvoTrans, MarkerPlace, 0.8f);
    co_await Seconds(0.8f);

    ButtonOf(level).Get<TweenScale>()->Restart();
    co_await Seconds(0.05f);

    DrawLevel(level, true);
    // Brings the light, shrunk to nothing at the old level, over to the new one before it grows
    // again.
    InitTuvo(level);
    Tween::ScaleTo(*LightTrans, Vec3(0.5f), 0.02f);
    co_await Seconds(0.8f);

    if (Helper().IsShouldShowParty(level)) co_await HoldParty();
    MaskCollider->SetActive(false);
    RewardWinControl::ShowUpgradeReward(level, true);
    // IsAutoUp is read when the reward window closes, not when the delegate is set, so the flag
    // has to last until then for the scene to be left.
    RewardWinControl::SetCloseDelegate([] {
        if (Helper().IsAutoUp) GameStateManager::Instance().FireAction(GameAction::CloseLevelUp);
    });
    if (Helper().IsAutoUp) Close();
}

Routine UpgradeWin::HoldParty() {
    LevelUpSceneController& scene = GameStateManager::Instance().LevelUpState->SceneController();
    scene.ShowBirthDayParty(true);
    // The party ends when LevelUpSceneController sees the tap on the gift, so the rewards wait for
    // the player.
    co_await Until([&scene] { return !scene.IsPartyShow(); });
    AudioManager::PlayMusic(Main::Instance->MainGameLogic->IsSleeping() ? AudioEnum::BG_MUSIC_SLEEP
                                                                        : AudioEnum::BG_MUSIC);
}

void UpgradeWin::OnLevelClick(Ref<SceneObject> button) {
    AudioManager::PlayClick();
    const int level = ParseInt(button->Name).value_or(1);
    if (level != 1) RewardWinControl::ShowUpgradeReward(level, false);
}

void UpgradeWin::OnCloseBtnClick() {
    GameStateManager::Instance().FireAction(GameAction::CloseLevelUp);
    AudioManager::PlayClick();
}

}  // namespace tuvo
