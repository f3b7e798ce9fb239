/*
 * Checks the tutorial from its content to its overlay: the authored guides against two headers,
 * the stored progress, the spotlight, and the order in which steps begin and end. Several tests
 * put made-up steps into the last two guides, start one, and compare the messages that arrive with
 * an expected list. GuideData and GuideManager are single instances shared with the running game,
 * so the steps must be in place before their guide starts, and a stored record takes effect
 * through a read.
 */
#include "core/Main.h"
#include "engine/core/Build.h"
#include "engine/core/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/WidgetRoot.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "framework/util/GameFile.h"
#include "progression/guide/GuideData.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/Spotlight.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One character a guide: 'x' for a finished one.
void StoreProgress(std::string_view flags) {
    // Writes the record to the preferences and leaves the loaded progress alone, so the tests call
    // Read on GuideData afterwards.
    GuideProcess record;
    for (const char flag : flags) record.Process.push_back({flag == 'x', {}});
    UserPrefs::SetXml(GuideData::PrefPath, record);
}

std::string Progress() {
    std::string flags;
    for (const GuideItemProcess& guide : GuideData::Instance().Process.Process) flags += guide.IsFinish ? 'x' : '.';
    return flags;
}

class GuideTest : public GameFixture {
protected:
    // Replaces the last two guides, whose messages nothing in the house listens to.
    void StartWith(std::vector<GuideSeq> first, std::vector<GuideSeq> second) {
        Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
        // Guide numbers start at 1, because None takes 0. Index 10 is therefore guide 11,
        // Task_TuvoBig, whose step ids run from 11001.
        GuideData::Instance().Data[10].GuideSeqs = std::move(first);
        GuideData::Instance().Data[11].GuideSeqs = std::move(second);
        // A step's id times ten plus 1 is its begin message, plus 2 its end: 11002 sends 110021
        // and 110022. A third step, 11003, has no listener here, so it leaves no trace in
        // m_messages.
        for (const int id : {110011, 110012, 110021, 110022, 120011, 120012}) {
            Main::Instance->EventBus->AddListener(id, [this, id](const Value&) { m_messages.push_back(id); });
        }
        // A manager that is switched off starts no guide, so enabling comes first.
        Guides().SetEnable(true);
        Guides().StartGuide(GuideEnum::Task_TuvoBig);
    }

    // The delay of one second is what the waits in the tests are measured against: a Delay step is
    // still running after Wait(0.1) and is over after one second more.
    static GuideSeq Step(int id, FinishConditionType condition, std::string target = {}) {
        GuideSeq step;
        step.Id = id;
        step.MessageID = "Step";
        step.FinishCondition = condition;
        step.DelayTime = 1;
        step.TargetPath = std::move(target);
        return step;
    }

    static GuideManager& Guides() { return GuideManager::Instance(); }
    std::vector<int> m_messages;
};

// Ids follow from the order in the content, and the game names them in two headers.
TEST_F(GuideTest, TheHeadersNameTheAuthoredGuidesAndMessages) {
    Boot();
    std::vector<size_t> counts;
    std::string guides = "    None,\n";
    std::string messages;
    for (const GuideItem& guide : GuideData::Instance().Data) {
        counts.push_back(guide.GuideSeqs.size());
        guides += Format("    {},\n", guide.GuideEnumName);
        for (const GuideSeq& step : guide.GuideSeqs) {
            if (!step.ShouldSendMsg()) continue;
            // The headers are compared as text, so spacing and spelling, "_finsih" included, have
            // to match them letter by letter.
            messages += Format("        {0}_begin = {1},\n        {0}_finsih = {2},\n", step.MessageID,
                               step.MsgID_Begin(), step.MsgID_Finish());
        }
    }
    EXPECT_THAT(counts, ElementsAre(5, 4, 4, 3, 2, 1, 1, 12, 5, 10, 5, 5));
    const std::string folder = std::string(Build::SourceFolder) + "/src/progression/guide/";
    EXPECT_THAT(GameFile::ReadAllText(folder + "GuideEnum.h"), HasSubstr(guides + "};"));
    // The blank line before the list and the brace after it pin both ends, so a message too many
    // in the header fails as well as a missing one.
    EXPECT_THAT(GameFile::ReadAllText(folder + "GuideMessageID.h"), HasSubstr("\n\n" + messages + "    };"));
}

TEST_F(GuideTest, EveryStepCanBeFollowedWithoutReading) {
    using enum FinishConditionType;
    Boot();
    for (const GuideItem& guide : GuideData::Instance().Data) {
        for (const GuideSeq& step : guide.GuideSeqs) {
            // Fails both ways: for a dialog without an icon and for an icon without a dialog.
            EXPECT_EQ(step.HasDialog(), !step.DialogIcon.empty()) << step.Id;
            // A step that waits for a signal gets the dragging finger.
            EXPECT_EQ(step.HasFinger, step.FinishCondition != Delay && step.FinishCondition != WaitForSignal)
                << step.Id;
        }
    }
}

TEST_F(GuideTest, AnOlderRecordIsMigratedOrEndsTheTutorial) {
    Boot();
    // Flags keep their order, but those of dropped guides go. The first record has 14 flags and
    // loses its first one and one of the four set ones at 5 to 8, which leaves 12. The second
    // loses one of its three set flags and is filled up with unfinished guides.
    const std::pair<const char*, const char*> migrated[] = {
        {"x.xx.xxxx.x...", ".xx.xxx.x..."},
        {"xxx..", "xx.........."},
        {"", "............"},
    };
    for (const auto& [stored, expected] : migrated) {
        StoreProgress(stored);
        EXPECT_TRUE(GuideData::Instance().Read());
        EXPECT_EQ(Progress(), expected);
    }
    // Here Read returns false: one of the last two of 14 flags is set, or the record holds a
    // single finished guide.
    for (const char* stored : {"............x.", ".............x", "x"}) {
        StoreProgress(stored);
        EXPECT_FALSE(GuideData::Instance().Read()) << stored;
    }
}

// A stored record of as many guides keeps its step flags, however many steps the guides now have.
TEST_F(GuideTest, AStepBeyondTheStoredFlagsIsRecorded) {
    using enum FinishConditionType;
    StartWith({Step(11001, WaitForSignal), Step(11002, WaitForSignal)}, {});
    // Empties the step flags while the guide is running. Recording the steps must then lengthen
    // the list, first to one flag and then to two, instead of writing to places that are not
    // there.
    GuideData::Instance().Process.Process[10].Process.clear();
    Main::Instance->EventBus->FireEvent(GuideMessageID::FinishGuideStep);
    Main::Instance->EventBus->FireEvent(GuideMessageID::FinishGuideStep);
    EXPECT_THAT(GuideData::Instance().Process.Process[10].Process, ElementsAre(true, true));
    EXPECT_TRUE(Guides().IsFinish(GuideEnum::Task_TuvoBig));
}

TEST_F(GuideTest, PastLevelOneItStaysOnOnlyBetweenTheMorningAndThePark) {
    Play("include steps/new-game.play; set level 3");
    for (const auto& [stored, stays] :
         {std::pair{"xxxx........", false}, {"xxxxxxxxx...", true}, {"xxxxxxxxxx..", false}}) {
        StoreProgress(stored);
        GuideData::Instance().Read();
        // Enabled again in each round, since DelayInit switches the guide off in the first one and
        // the second expects it on. DelayInit judges the record that Read has just loaded, so the
        // order matters.
        Guides().SetEnable(true);
        Guides().DelayInit();
        EXPECT_EQ(Guides().Enable(), stays) << stored;
    }
}

TEST_F(GuideTest, TheOpeningAndTheSpotlightFitTheStep) {
    using enum FinishConditionType;
    GuideSeq signal = Step(11001, WaitForSignal);
    signal.HasMask = true;
    signal.MaskTargetPos = {30, -40};
    signal.MaskTargetSize = {200, 100};
    // Sizes are cut to whole units and halved by whole-number division.
    GuideSeq button = Step(11002, Delay, "KitchenBtn");
    button.TargetColliderSize = {101.9f, 75};
    GuideSeq blind = Step(11003, Always);
    blind.HasMask = true;
    StartWith({signal, button, blind}, {});
    Wait(0.1);

    const Vec2 screen = WidgetRoot::ScreenSize();
    const Material& spotlight = *Scenes::Find("MaskRender")->Get<Spotlight>()->SharedMaterial;
    const auto blocker = [](int i) { return Vec2(Scenes::Find(Format("Blocker{}", i))->LocalPosition()); };
    // The mask is placed from the middle of the screen, the material counts from 0 to 1, hence the
    // added half. The radius is half the target's width, 200 / 2, as a share of the screen's
    // height.
    EXPECT_FLOAT_EQ(spotlight.GetFloat("_CircleX"), 30 / screen.x + 0.5f);
    EXPECT_FLOAT_EQ(spotlight.GetFloat("_CircleY"), -40 / screen.y + 0.5f);
    EXPECT_FLOAT_EQ(spotlight.GetFloat("_Radius"), 100 / screen.y);
    // The blockers are 1600 wide and high, and their positions are their centres. The target spans
    // -70 to 130 across and -90 to 10 upwards, so a centre lies 800 beyond the edge that its
    // blocker touches.
    EXPECT_EQ(blocker(0), Vec2(-70 - 800, -90 + 800));
    EXPECT_EQ(blocker(2), Vec2(130 + 800, 10 - 800));

    Main::Instance->EventBus->FireEvent(GuideMessageID::FinishGuideStep);
    Wait(0.1);
    EXPECT_FLOAT_EQ(spotlight.GetFloat("_Radius"), 50 / screen.y);
    // The gap is 100 by 74 for a target of 101.9 by 75: 101 / 2 is 50 and 75 / 2 is 37, and both
    // are doubled again.
    EXPECT_EQ(blocker(2) - blocker(0), Vec2(100 + 1600, 74 - 1600));

    // Without a target nothing is left open.
    Wait(1);
    EXPECT_FLOAT_EQ(spotlight.GetFloat("_Radius"), 0);
    EXPECT_EQ(blocker(1), Vec2(800, 800));
    Play("expect not touchable KitchenBtn");
}

// The toilet that the child is asked to tap lies in the spotlight, and the pet waits beside it, not in front.
TEST_F(GuideTest, TheToiletStepLeavesTheToiletInViewAndInTheLight) {
    Play("include steps/choose-pet.play; obey 3001; wait 1");
    const Spotlight& light = *Scenes::Find("MaskRender")->Get<Spotlight>();
    // The light's centre is measured from the middle of the screen; half the screen is added to
    // count from its corner, as the viewport does.
    const Vec2 middle = light.Center() + WidgetRoot::ScreenSize() / 2.0f;
    EXPECT_GT(middle.x, 0);
    // Rays through the light that meet the pet instead of the toilet behind it.
    int rays = 0, covered = 0;
    for (float x = -1; x <= 1; x += 0.1f) {
        for (float y = -1; y <= 1; y += 0.1f) {
            // Keeps the points of the square grid that lie within the unit circle, which is then
            // scaled to the light.
            if (x * x + y * y > 1) continue;
            ++rays;
            const Vec2 pixel = middle + Vec2(x, y) * light.Radius();
            const Ray ray = Camera::Main()->ViewportRay(pixel / Device::ScreenSize());
            covered += std::ranges::any_of(
                std::array{"PetBody", "PetHead", "PetArmL", "PetArmR"},
                [&](const char* part) { return Scenes::Find(part)->Get<Collider>()->Raycast(ray, 100).has_value(); });
        }
    }
    // Less than a twentieth may be covered, in whole numbers: of 300 rays, 14 at most.
    EXPECT_LT(covered, rays / 20) << covered << " of " << rays;
}

TEST_F(GuideTest, AnInterruptedDelayEndsNoOtherStep) {
    using enum FinishConditionType;
    StartWith({Step(11001, Always), Step(11002, Delay)}, {Step(12001, WaitForSignal)});
    // The guide is running already, so this second start must not send 110011 again.
    Guides().StartGuide(GuideEnum::Task_TuvoBig);
    EXPECT_THAT(m_messages, ElementsAre(110011));

    Guides().StartGuide(GuideEnum::Task_TuvoSec);
    Wait(2);
    // Two seconds outlast the delay of step 11002. Neither 110022 nor 120012 has come, so the
    // delay left over from the abandoned step ended neither that step nor the one that took its
    // place.
    EXPECT_THAT(m_messages, ElementsAre(110011, 110021, 110012, 120011));
    EXPECT_FALSE(Guides().IsFinish(GuideEnum::Task_TuvoBig));

    Main::Instance->EventBus->FireEvent(GuideMessageID::FinishGuideStep);
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_TRUE(Guides().IsFinish(GuideEnum::Task_TuvoSec));
}

TEST_F(GuideTest, TheRunningGuideIsNotStartedAgainAndOneFinishedEarlyHaltsUntilTheNext) {
    using enum FinishConditionType;
    const auto signal = [] { Main::Instance->EventBus->FireEvent(GuideMessageID::FinishGuideStep); };
    StartWith({Step(11001, WaitForSignal), Step(11002, WaitForSignal), Step(11003, WaitForSignal)},
              {Step(12001, WaitForSignal)});
    Guides().StartGuide(GuideEnum::Task_TuvoBig);
    EXPECT_THAT(m_messages, ElementsAre(110011));

    // Marked finished while it runs, it neither goes on nor ends, and nothing is shown.
    Guides().FinishGuide(GuideEnum::Task_TuvoBig, false);
    signal();
    signal();
    // The first signal still ends step 11001, but 110021 does not follow. The second signal finds
    // nothing to end.
    EXPECT_THAT(m_messages, ElementsAre(110011, 110012));
    EXPECT_TRUE(Guides().IsGuiding());
    EXPECT_TRUE(Guides().IsRunning(GuideEnum::Task_TuvoBig));

    Guides().StartGuide(GuideEnum::Task_TuvoSec);
    EXPECT_EQ(m_messages.back(), 120011);
    EXPECT_EQ(Guides().CurStep()->Id, 12001);

    // Numbers outside the list are ignored, and count as finished.
    Guides().FinishGuide(static_cast<GuideEnum>(13), true);
    Guides().ResetGuide(0);
    Guides().ResetGuide(13);
    EXPECT_TRUE(Guides().IsFinish(GuideEnum::None));
    EXPECT_TRUE(Guides().IsFinish(static_cast<GuideEnum>(13)));
    EXPECT_TRUE(Guides().IsRunning(GuideEnum::Task_TuvoSec));

    // Switched off, every guide counts as finished and none starts.
    Guides().SetEnable(false);
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_TRUE(Guides().IsFinishAll());
    EXPECT_TRUE(Guides().IsFinish(GuideEnum::TouchTuvo));
    Guides().StartGuide(GuideEnum::Task_TuvoBig);
    EXPECT_EQ(Guides().CurGuide(), nullptr);
    EXPECT_EQ(m_messages.back(), 120011);
}

TEST_F(GuideTest, TheOverlayIsDestroyedWithAnyLeftOverAndMadeAgainForTheNextStep) {
    using enum FinishConditionType;
    StartWith({Step(11001, WaitForSignal)}, {Step(12001, WaitForSignal)});
    // Puts a second overlay of the same name beside the first. Find coming back empty after
    // DestoryWin shows that both are gone, not just the one the manager made.
    Resources::Instantiate("Guide/GuideWindow", Scenes::Find("GuideWindow(Clone)")->Parent());
    Guides().DestoryWin();
    EXPECT_FALSE(Scenes::Find("GuideWindow(Clone)"));

    Guides().StartGuide(GuideEnum::Task_TuvoSec);
    Wait(0.1);
    EXPECT_TRUE(Scenes::Find("GuideWindow(Clone)"));
    // The step whose overlay was destroyed is still reported as ended before the next guide's step
    // begins.
    EXPECT_THAT(m_messages, ElementsAre(110011, 110012, 120011));
}

TEST_F(GuideTest, AForcedStepLetsOnlyItsTargetBeTouchedAndAFreeOneAnything) {
    using enum FinishConditionType;
    GuideSeq free = Step(11002, ClickTarget, "FoodPlates");
    free.GuideMode = GuideType::Free;
    StartWith({Step(11001, PressTargetUp, "ShopBtn"), free}, {});
    Play("window 3802; wait 0.5; tap ExchangeWindow/CloseBtn");
    Play("wait 0.1; expect not touchable BathroomBtn; press ShopBtn");
    // Pressing alone does not end a PressTargetUp step; 110012 comes after the release below.
    EXPECT_THAT(m_messages, ElementsAre(110011));

    // The second step waits for the kitchen, so its begin comes after the first one's end.
    Play(
        "release; tap 320,300; wait 0.5; tap KitchenBtn; until state Kitchen; wait 0.5; expect touchable BathroomBtn; "
        "tap 320,300");
    EXPECT_THAT(m_messages, ElementsAre(110011, 110012, 110021, 110022));
}

TEST_F(GuideTest, AStepWhoseTargetGoesAwayOrNeverComesIsSkipped) {
    using enum FinishConditionType;
    GuideSeq absent = Step(11002, ClickTarget, "NoSuchButton");
    absent.WaitTime = 2;
    StartWith({Step(11001, ClickTarget, "ShopBtn"), absent}, {});
    Scenes::Find("ShopBtn")->SetActive(false);
    Play("wait 4; expect not touchable KitchenBtn; wait 2; expect touchable KitchenBtn");
    // The first step began, and is ended when its button is gone. The second never found its
    // target, so it sends no begin, 110021, but its end still comes, and the touch block is lifted
    // with it.
    EXPECT_THAT(m_messages, ElementsAre(110011, 110012, 110022));
}

}  // namespace
}  // namespace tuvo
