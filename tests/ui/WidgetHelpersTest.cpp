/*
 * Builds small widget trees, mostly from inline markup, and checks what the helpers show or report
 * after set stretches of time. Several waits fall on both sides of a moment, so a change that
 * comes too early fails as well as one that comes too late. The gain tests share a set-up with a
 * pool of two icons, which a third gain finds empty.
 */
#include "engine/widgets/Sprite.h"
#include "support/InterfaceFixture.h"
#include "ui/gain/GainAnimControl.h"
#include "ui/gain/GainTips.h"
#include "ui/helpers/PercentageLabelController.h"
#include "ui/helpers/WindowAtlasManager.h"
#include "ui/hud/HudWidgets.h"

namespace tuvo {
namespace {

using testing::ElementsAre;

class WidgetHelpersTest : public InterfaceFixture {
protected:
    // Gains that fly two icons at most, each of which tells its sprite as it arrives.
    GainAnimControl& ShowFlights(std::vector<std::string>& arrived) {
        GainAnimControl& flights = *Show(R"(<widget anchor="BottomLeft"><GainAnimControl/>
            <sprite name="GainSpriteTemplate"><TweenBezier enabled="false"/><TweenScale enabled="false"/></sprite>
        </widget>)")
                                        ->Get<GainAnimControl>();
        // The handler refers to the caller's vector, which must live as long as gains can still
        // arrive.
        flights.OnGainAnimFinish.Add([&](const std::string& sprite) { arrived.push_back(sprite); });
        flights.SetCapacity(2);
        return flights;
    }
};

TEST_F(WidgetHelpersTest, CentresTheShownWidgetsOfARow) {
    // Hidden takes up neither width nor a gap: 100 + 10 + 60 + 21 + 40 makes 231, and half of that
    // without the fraction puts the left edge at -115. B then starts at -115 + 110 = -5 and C at
    // -5 + 81 = 76.
    Show(R"(<object><CenterElements Widgets="A Hidden B C" Gaps="10 21"/>
        <widget name="A" size="100 10"/><widget name="Hidden" size="500 10" active="false"/>
        <widget name="B" size="60 10"/><widget name="C" size="40 10"/>
    </object>)");
    EXPECT_THAT((std::array{PlaceOf("A").x, PlaceOf("B").x, PlaceOf("C").x}), ElementsAre(-115, -5, 76));
}

TEST_F(WidgetHelpersTest, APercentageShowsWhenItsWholeNumberChangesAndThenFades) {
    const Ref<SceneObject> object = Show(R"(<label><PercentageLabelController Label="." Container="."/></label>)");
    const Label& label = *object->Get<Label>();
    object->Get<PercentageLabelController>()->SetPercent(0.125f);
    EXPECT_EQ(label.Text(), "12%");
    Wait(2);
    // 12.1 per cent is still 12 as a whole number, so this call does not restart the display, and
    // the label is already about half faded.
    object->Get<PercentageLabelController>()->SetPercent(0.121f);
    EXPECT_NEAR(label.Alpha(), 0.5f, 0.05f);
}

TEST_F(WidgetHelpersTest, TimersRunWhileTheirObjectsAreHidden) {
    const Ref<SceneObject> delayed = Show(R"(<object><Delay IsStartShow="true"/></object>)");
    const Ref<SceneObject> area = Show(R"(<widget><object name="Mini">
        <MainMiniBtnController InDeltaTime="1" OutDeltaTime="0.2"/>
        <Animator><clip name="ZJM_UI_Button_02">0: s=0; 0.2:</clip><clip name="ZJM_UI_Button_02-1">0.2: s=0</clip></Animator>
    </object></widget>)");
    Named<MainMiniBtnController>("Mini").ToggleBtn(true);
    Wait(0.8f);
    // Asking again for the same state must not restart the one-second wait, or the area would not
    // be touchable at 1.1 seconds.
    Named<MainMiniBtnController>("Mini").ToggleBtn(true);
    EXPECT_FALSE(delayed->ActiveSelf() || area->Get<Widget>()->Touchable());
    Wait(0.3f);
    EXPECT_TRUE(delayed->ActiveSelf() && area->Get<Widget>()->Touchable());
    Named<MainMiniBtnController>("Mini").ToggleBtn(false);
    Wait(0.3f);
    EXPECT_FALSE(area->Get<Widget>()->Touchable());
}

TEST_F(WidgetHelpersTest, FindsTheAtlasOfAnItem) {
    const WindowAtlasManager& atlases = *Root->Add<WindowAtlasManager>();
    // 990004 and 990005 are neighbours with different atlases, which pins down where the answer
    // changes.
    const std::pair<int, const char*> cases[] = {
        {400101, "Shop"}, {990004, "Main"}, {990005, "MiniGame"}, {990009, "MiniGame"}, {9101401, "Main"}};
    for (const auto& [id, atlas] : cases) EXPECT_EQ(atlases.GetByItemId(id), atlas) << id;
}

TEST_F(WidgetHelpersTest, EveryGainArrivesOnceEvenWhenThePoolIsEmpty) {
    std::vector<std::string> arrived;
    GainAnimControl& flights = ShowFlights(arrived);
    // The two named gains take both icons, so the third, icon_03, arrives at once without a
    // flight. The others land between 1.8 and 2 seconds, which frees their icons for the two
    // stars.
    flights.PlayGainAnimWithExp({"coin", "diamond"}, Vec3(0), {320, 568 + 700, 0});
    EXPECT_THAT(arrived, ElementsAre("icon_03"));
    Wait(0.8f + 1.0f);
    EXPECT_EQ(arrived.size(), 1u);
    Wait(0.2f);
    flights.PlayGainAnim("star", 2, Vec3(0), {320, 568, 0});
    EXPECT_THAT(arrived, ElementsAre("icon_03", "coin", "diamond"));
    Wait(1.5f);
    EXPECT_EQ(arrived.size(), 5u);
    EXPECT_ANY_THROW(flights.SetCapacity(101));
}

TEST_F(WidgetHelpersTest, CalledOffGainsArriveNeverAndGiveTheirIconsBack) {
    std::vector<std::string> arrived;
    GainAnimControl& flights = ShowFlights(arrived);
    flights.PlayGainAnim("coin", Vec3(0), {320, 568 + 700, 0});
    Wait(0.9f);
    flights.PlayGainAnim("star", Vec3(0), {320, 568, 0});
    flights.CallOff();
    Wait(3);
    EXPECT_TRUE(arrived.empty()) << "neither the flying coin nor the jumping star";
    // Had CallOff kept an icon, one of these stars would find the pool empty and arrive at once.
    flights.PlayGainAnim("star", 2, Vec3(0), {320, 568, 0});
    EXPECT_TRUE(arrived.empty()) << "both icons are back in the pool";
    Wait(2.5f);
    EXPECT_THAT(arrived, ElementsAre("star", "star"));
}

TEST(GainPathTest, BowsOutwardsAndStaysOnTheScreen) {
    // The control point is the midpoint moved by 60 along x, and along y too when the flight
    // slopes: (300, 200) becomes (240, 260). From (600, 200) a move to the right would reach 660,
    // beyond the limit of 640.
    EXPECT_EQ(GainAnimControl::ControlPoint({200, 0, 0}, {200, 400, 0}, 60, 640), Vec3(140, 200, 0));
    EXPECT_EQ(GainAnimControl::ControlPoint({600, 0, 0}, {600, 400, 0}, 60, 640), Vec3(540, 200, 0));
    EXPECT_EQ(GainAnimControl::ControlPoint({100, 0, 0}, {500, 400, 0}, 60, 640), Vec3(240, 260, 0));
    EXPECT_EQ(GainAnimControl::ControlPoint({100, 50, 0}, {500, 50, 0}, 60, 640), Vec3(240, 50, 0)) << "a level flight";
}

TEST_F(WidgetHelpersTest, TipsTakeTurnsAndSkipNothingGained) {
    GainTips& tips = *Resources::Instantiate("ui/pet/GainTips", Root)->Get<GainTips>();
    // The gain of zero gets no turn of its own: +3 replaces +5 within a second, and the label is
    // gone after two.
    for (const int gain : {5, 0, 3}) tips.Play({"coin", gain});
    const Label& label = Named<Label>("GainLabel");
    EXPECT_EQ(label.Text(), "+5");
    Wait(1);
    EXPECT_EQ(label.Text(), "+3");
    EXPECT_GT(label.Alpha(), 0.5f);
    Wait(1);
    EXPECT_FALSE(label.IsActive());
}

}  // namespace
}  // namespace tuvo
