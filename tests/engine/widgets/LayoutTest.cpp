/*
 * Builds small interfaces from markup and checks where widgets end up, how scrolling settles, what
 * a drawn picture contains and when sprites are painted. Show creates the objects, Step and Wait
 * let frames pass, and PlaceOf reads positions measured from the middle of a 640 by 1136 screen
 * with y upwards. Tests that need pixels open an offscreen target first and skip themselves where
 * there is none. Painted sprites are looked up by name and size, so those tests use sprite names
 * of their own.
 */
#include <algorithm>

#include "engine/content/ContentNode.h"
#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/sprites/Atlas.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/WrapContent.h"
#include "support/InterfaceFixture.h"

namespace engine {
namespace {

using LayoutTest = InterfaceFixture;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndOtherwiseLeaveAWidgetAlone) {
    const Ref<SceneObject> bar =
        Show(R"(<widget name="Bar" anchor="Top" stretch="Horizontal" margin="10 0 30 0" at="0 -50" height="100">
        <widget name="Badge" anchor="Right" at="-20 0" size="40 40"/>
    </widget>)");
    // The bar's right edge is 320 - 30 = 290 and the badge sits 20 inside it, at 270. The bar's
    // middle is 50 below the top, 568 - 50 = 518.
    EXPECT_EQ(PlaceOf("Badge"), Vec2(270, 518));
    Device::ScreenWidth = 800;
    Step();
    // With a width of 800 the right edge is 400, so the badge moves to 400 - 30 - 20 = 350.
    EXPECT_EQ(PlaceOf("Badge"), Vec2(350, 518));

    Widget& widget = *bar->Get<Widget>();
    widget.SetVerticalOffsets(widget.BottomOffset() - 30, widget.TopOffset() - 30);
    EXPECT_EQ(PlaceOf("Badge"), Vec2(350, 488));
    // An anchor acts when the screen changes, not on every frame, so a position set by code must
    // outlast the next step.
    bar->SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_EQ(bar->LocalPosition(), Vec3(0));
}

TEST_F(LayoutTest, GridsAndTablesPlaceTheirShownChildren) {
    Show(R"(<object>
        <grid cell="100 50" per-line="2" align="Center"><repeat count="4"><object name="G${i}"/></repeat></grid>
        <table padding="5 0"><widget name="T0" size="100 20"/><widget name="T1" size="40 60" pivot="Left"/></table>
    </object>)");
    // Two columns of 100 and two rows of 50 around the middle put the fourth child at 50, -25.
    EXPECT_EQ(PlaceOf("G3"), Vec2(50, -25));
    // The first column is 5 + 100 + 5 = 110 wide and the second begins with its own padding of 5,
    // so the left pivot is at 115. Half the height of 60 puts it at -30.
    EXPECT_EQ(PlaceOf("T1"), Vec2(115, -30));
    Root->FindDescendant("G0")->SetActive(false);
    Step();
    // With G0 hidden, G3 becomes the third child and opens the second row in the left column. A
    // row that is not full is not centred on its own.
    EXPECT_EQ(PlaceOf("G3"), Vec2(-50, -25));
}

TEST_F(LayoutTest, ALabelTakesFromItsStyleOnlyWhatItDoesNotSayItself) {
    Show(R"(<object>
        <label name="Own" style="title" color="#5a3d2b" font-size="20" key="YY"/>
        <label name="Narrow" width="100" lines="1" text="一二三四五六"/>
    </object>)");
    const Label& own = Named<Label>("Own");
    EXPECT_EQ(own.Tint, Color::Hex(0x5a3d2b));
    // The text is one character, as wide as the label's own font size of 20; the style's size
    // would give another width. The outline below is not set in the markup and so comes from the
    // style.
    EXPECT_EQ(own.Width(), 20);
    EXPECT_GT(own.OutlineWidth, 0);
    EXPECT_EQ(own.Text(), "年");
    EXPECT_LE(Named<Label>("Narrow").TextSize().x, 100);
}

TEST_F(LayoutTest, AScrollViewGlidesAndSpringsBackAtItsEnds) {
    ScrollView& scroll = *Show(R"(<scroll size="200 300"><grid cell="200 100" direction="Vertical">
        <repeat count="10"><button name="Row${i}" size="200 100"/></repeat>
    </grid></scroll>)")
                              ->Get<ScrollView>();
    EXPECT_EQ(PlaceOf("Row0").y, 100) << "the list starts at its top";

    // The finger moves up by 100 and then rests before it lifts, so the list ends exactly 100
    // further on.
    Drag({0, -50}, {0, 50}, 5, 15);
    Wait(2);
    EXPECT_EQ(PlaceOf("Row0").y, 200) << "a finger that has come to rest leaves no momentum";
    // This drag lifts without a rest. The list can travel 10 * 100 - 300 = 700, of which the drags
    // cover 100 and 200, so momentum has to carry the rest. At the end the last row's middle is 50
    // above the lower edge, at -100.
    Drag({0, -100}, {0, 100}, 3);
    Wait(3);
    EXPECT_EQ(PlaceOf("Row9").y, -100);

    Input::TurnWheel(OnScreen({0, 0}), 1);
    Wait(1);
    EXPECT_LT(PlaceOf("Row9").y, -150);
    // The reset takes effect at once, with no step before the check and no glide.
    scroll.ResetPosition();
    EXPECT_EQ(PlaceOf("Row0").y, 100);
}

TEST_F(LayoutTest, PagesTurnOneAtATime) {
    Show(R"(<scroll size="400 300" movement="Horizontal"><grid name="Pages" cell="400 300">
        <CenterOnChild Paging="true"/>
        <repeat count="3"><widget name="Page${i}" size="400 300"/></repeat>
    </grid></scroll>)");
    // A drag of 300 turns one page of 400, however fast it is. The third drag finds no further
    // page and has to settle on the last one again.
    for (const char* page : {"Page1", "Page2", "Page2"}) {
        Drag({150, 0}, {-150, 0}, 2);
        Wait(2);
        EXPECT_EQ(Named<CenterOnChild>("Pages").CenteredObject()->Name, page);
        EXPECT_EQ(PlaceOf(page).x, 0);
    }
}

TEST_F(LayoutTest, AFewRowsStandForALongList) {
    ScrollView& scroll = *Show(R"(<scroll size="200 300"><object name="Rows" at="0 100">
        <WrapContent ItemCount="50"/>
        <repeat count="5"><widget name="Row${i}" size="200 100"/></repeat>
    </object></scroll>)")
                              ->Get<ScrollView>();
    std::map<std::string, int> items;
    // Rows are reused, so a later placing overwrites the earlier one and the map ends with the
    // item that each row shows last.
    Named<WrapContent>("Rows").ItemPlaced.Add([&](Ref<SceneObject> row, int item) { items[row->Name] = item; });
    // 50 items of 100 in a view of 300 allow a travel of 4700, so 9000 goes past the end and the
    // view has to come back.
    scroll.MoveRelative({0, 9000});
    Wait(2);
    EXPECT_THAT(items, testing::SizeIs(5));
    // The last five items are 45 to 49, and a row takes the items whose remainder by 5 is its own
    // number: 45 % 5 = 0 and 49 % 5 = 4.
    EXPECT_EQ(items["Row0"], 45);
    EXPECT_EQ(items["Row4"], 49);
    EXPECT_EQ(PlaceOf("Row4").y, -100);
}

TEST_F(LayoutTest, FillsClipsAndDepthsShowInThePicture) {
    if (!Graphics::OpenOffscreen()) GTEST_SKIP() << "nothing can draw here";
    // Each plate tests one rule. Three quarters of a radial fill leave the upper left dark. The
    // half filled plate has depth 1, so the black plate that comes after it in the markup does not
    // cover it. The panel cuts its plate at 50 from the middle, so 70 is dark although the plate
    // itself reaches 100.
    Show(R"(<plate size="600 1000" face="#000000">
        <plate size="200 200" radius="0" fill="Radial" fill-amount="0.75"/>
        <plate at="0 300" size="200 200" radius="0" fill="Vertical" fill-amount="0.5" depth="1"/>
        <plate at="0 300" size="200 200" face="#000000"/>
        <panel at="0 -300" size="100 100" clip="true"><plate size="200 200"/></panel>
    </plate>)");
    const auto picture = Graphics::Screenshot();
    const std::pair<Vec2, bool> points[] = {{{50, 50}, true},  {{-50, -50}, true}, {{-50, 50}, false}, {{0, 250}, true},
                                            {{0, 350}, false}, {{0, -300}, true},  {{70, -300}, false}};
    for (const auto& [point, lit] : points) {
        // Picture rows run downwards while the scene's y runs upwards, hence 568 - y.
        EXPECT_EQ(picture->Pixel(320 + point.x, 568 - point.y).r > 0.5f, lit) << ToText(point);
    }
}

// Sprites of one colour each, by name.
void AddSquares(Vec2 size, std::initializer_list<std::pair<const char*, const char*>> colours) {
    // The sheet's size and each rectangle's size are the same, so the colour fills the sprite to
    // its edges and a pixel in the middle can be compared directly.
    std::string sheet = Format(R"(<sprites size="{} {}">)", size.x, size.y);
    for (const auto& [name, colour] : colours) {
        sheet += Format(R"(<sprite name="{}"><svg><rect width="{}" height="{}" fill="{}"/></svg></sprite>)", name,
                        size.x, size.y, colour);
    }
    SpriteLibrary::AddSheet(ContentNode::Parse(sheet + "</sprites>", "sheet.xml"));
}

TEST_F(LayoutTest, ASpriteIsPaintedOnceItCanShowAndNotBefore) {
    if (!Graphics::OpenOffscreen()) GTEST_SKIP() << "nothing can draw here";
    AddSquares({40, 40}, {{"seen_near", "#fff"}, {"seen_far", "#fff"}, {"seen_clipped", "#fff"}});
    // Half the screen is 320, so the sprite at 1000 is out of view. The clipped one covers 60 to
    // 100, while its panel ends at 50.
    Show(R"(<object>
        <sprite sprite="seen_near" size="40 40"/>
        <sprite name="Far" sprite="seen_far" at="1000 0" size="40 40"/>
        <panel at="0 -300" size="100 100" clip="true"><sprite sprite="seen_clipped" at="80 0" size="40 40"/></panel>
    </object>)");
    // Taking the picture draws a frame, and drawing is what paints the sprites that can be seen.
    Graphics::Screenshot();
    const auto painted = [](std::string_view name) {
        return SpriteLibrary::IsPainted(*SpriteLibrary::Get(name), {40, 40});
    };
    EXPECT_TRUE(painted("seen_near"));
    EXPECT_FALSE(painted("seen_far")) << "out of view";
    EXPECT_FALSE(painted("seen_clipped")) << "outside its panel";

    Root->FindDescendant("Far")->SetLocalPosition({100, 0, 0});
    Step();
    // The sprite that has come into view must be painted within this same frame, not one frame
    // late, or its pixel would still be dark.
    const auto picture = Graphics::Screenshot();
    EXPECT_TRUE(painted("seen_far"));
    EXPECT_GT(picture->Pixel(320 + 100, 568).r, 0.9f);
}

TEST_F(LayoutTest, SpritesOfATemplateArePaintedAheadOneAFrameAtTheSizeTheyAreDrawnAt) {
    if (!Graphics::OpenOffscreen()) GTEST_SKIP() << "nothing can draw here";
    AddSquares({40, 20}, {{"ahead_plain", "#fff"}, {"ahead_fitted", "#f00"}, {"ahead_hidden", "#0f0"}});
    // The sizes differ on purpose: the fitted sprite keeps its shape of 2 to 1, so a box of 160 by
    // 160 draws it at 160 by 80, and that is the size to paint ahead.
    Resources::AddFile("test/window", R"(<widget name="Window">
        <sprite name="Plain" sprite="ahead_plain" at="-100 0"/>
        <sprite name="Fitted" sprite="ahead_fitted" at="100 0" size="160 160" fit="true"/>
        <widget active="false"><sprite sprite="ahead_hidden"/></widget>
        <label name="Lemon" at="0 -100" font-size="40" text="🍋"/>
    </widget>)");
    Resources::AddFile("test/model", R"(<model><quad size="1 1" picture="ahead_plain"/></model>)");
    const auto painted = [](std::string_view name, Vec2 size) {
        return SpriteLibrary::IsPainted(*SpriteLibrary::Get(name), size);
    };
    // The target was opened just to learn whether drawing is possible. With it closed, the second
    // that passes below must neither paint anything nor use up the delay.
    Graphics::Close();
    Show(R"(<object><PaintAhead Templates="test/window test/model" Delay="0.5"/></object>)");
    Wait(1);
    EXPECT_FALSE(painted("ahead_plain", {40, 20})) << "nothing draws";
    ASSERT_TRUE(Graphics::OpenOffscreen());
    Wait(0.4);
    EXPECT_FALSE(painted("ahead_plain", {40, 20})) << "it waits";
    // The loop stops in the very frame that paints the first sprite. Running on would paint the
    // next one too and spoil the check for one a frame.
    for (int frame = 0; frame < 10 && !painted("ahead_plain", {40, 20}); ++frame) Step();
    EXPECT_TRUE(painted("ahead_plain", {40, 20}));
    EXPECT_FALSE(painted("ahead_fitted", {160, 80})) << "one a frame";
    Step();
    EXPECT_TRUE(painted("ahead_fitted", {160, 80}));
    Step(3);
    EXPECT_TRUE(painted("🍋", {44, 44})) << "the pictures in a text";
    EXPECT_TRUE(painted("ahead_plain", {192, 192})) << "the picture on a model";
    // A sprite under an inactive widget is not drawn when the window opens, so nothing is spent on
    // it.
    EXPECT_FALSE(painted("ahead_hidden", {40, 20}));
    const SceneObject& window = *Resources::FindTemplate("test/window");
    // PaintAhead returns false once there is nothing left to paint for that widget.
    EXPECT_FALSE(window.FindDescendant("Fitted")->Get<Sprite>()->PaintAhead()) << "nothing is painted twice";
    EXPECT_FALSE(window.FindDescendant("Lemon")->Get<Label>()->PaintAhead());

    // The region is read before and after the window is really drawn. A changed page or place
    // would mean that drawing had painted the sprite a second time, at another size or spot.
    const auto region = [] { return SpriteLibrary::Region(*SpriteLibrary::Get("ahead_fitted"), {160, 80}); };
    const AtlasRegion before = region();
    Resources::Instantiate("test/window", Root);
    Step();
    const auto picture = Graphics::Screenshot();
    EXPECT_EQ(region().Page, before.Page) << "drawing uses what was painted ahead";
    EXPECT_EQ(region().Uv, before.Uv);
    EXPECT_GT(picture->Pixel(320 + 100, 568).r, 0.9f);
    EXPECT_LT(picture->Pixel(320 + 100, 568).g, 0.1f);
    EXPECT_GT(picture->Pixel(320 - 100, 568).g, 0.9f);
}

TEST_F(LayoutTest, WhatIsPaintedAheadIsPaintedAgainOnceAChangeOfSceneHasForgottenIt) {
    if (!Graphics::OpenOffscreen()) GTEST_SKIP() << "nothing can draw here";
    AddSquares({40, 20}, {{"again_ahead", "#fff"}});
    Resources::AddFile("test/again", R"(<widget><sprite sprite="again_ahead"/></widget>)");
    const auto painted = [] { return SpriteLibrary::IsPainted(*SpriteLibrary::Get("again_ahead"), {40, 20}); };
    Show(R"(<object><PaintAhead Templates="test/again" Delay="0.5"/></object>)");
    for (int frame = 0; frame < 30 && !painted(); ++frame) Step();
    ASSERT_TRUE(painted());

    // The template is never shown, so no frame draws its sprite and it is forgotten like any
    // other. The painter must notice this and start its delay anew.
    Atlas::ForgetUnshown();
    Step(3);
    EXPECT_FALSE(painted()) << "nothing drew it";
    Wait(0.3);
    EXPECT_FALSE(painted()) << "it waits again";
    for (int frame = 0; frame < 30 && !painted(); ++frame) Step();
    EXPECT_TRUE(painted());
}

TEST_F(LayoutTest, ASpriteForgottenWithItsSceneLooksTheSameWhenShownAgain) {
    if (!Graphics::OpenOffscreen()) GTEST_SKIP() << "nothing can draw here";
    // Of a size of their own, so that they share a shelf with nothing else and each takes the other's place.
    AddSquares({150, 150}, {{"again_red", "#f00"}, {"again_green", "#0f0"}});
    std::vector<Rect> places;
    // Shows one sprite, keeps its picture and its place in the atlas, then removes it. The place
    // has to be read before the forgetting, and the frame drawn after ForgetUnshown, without the
    // sprite, is what lets it go.
    const auto show = [&](const char* sprite) {
        const Ref<SceneObject> shown = Show(Format(R"(<sprite sprite="{}" size="150 150"/>)", sprite));
        const auto picture = Graphics::Screenshot();
        places.push_back(SpriteLibrary::Region(*SpriteLibrary::Get(sprite), {150, 150}).Uv);
        shown->Destroy();
        Atlas::ForgetUnshown();
        Step();
        Graphics::Screenshot();
        Step();
        return picture;
    };
    const auto first = show("again_red");
    EXPECT_FALSE(SpriteLibrary::IsPainted(*SpriteLibrary::Get("again_red"), {150, 150})) << "forgotten once unshown";
    EXPECT_GT(show("again_green")->Pixel(320, 568).g, 0.9f);
    const auto again = show("again_red");
    EXPECT_GT(again->Pixel(320, 568).r, 0.9f);
    // Compares the whole picture, so that any trace of the green sprite painted there in between
    // would show.
    EXPECT_TRUE(std::ranges::equal(first->Pixels(), again->Pixels()));
    EXPECT_EQ(places[1], places[0]) << "painted over the place of the one forgotten";
    EXPECT_EQ(places[2], places[0]);
}

}  // namespace
}  // namespace engine
