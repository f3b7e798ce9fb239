/*
 * Opens eight lists in one playthrough and compares, for each, the bounds of its content with the
 * part its scroll view shows. A table gives the script that opens a list, the name of its view and
 * the script that leaves it again.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/ScrollView.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using ListsTest = GameFixture;

// A list opens on its first rows whole: nothing of them is cut off by the top or the sides of the view.
TEST_F(ListsTest, EachListOpensOnItsFirstRowsWhole) {
    struct List {
        const char* Opening;
        const char* View;
        const char* Closing;
    };
    // The order matters, as each entry starts where the one before it ended: the seed shop's entry
    // leaves the farm open for the farm's mail, and the barn's entry leaves the game outdoors for
    // the plot.
    const List lists[] = {
        {"tap ShopBtn; wait 0.6; tap CoinBtn", "GoldContainer", "tap CloseBtn"},
        {"tap ShowBtnContainer; wait 0.6; tap MsgBtn; until window 3103 within 5", "ScrollView",
         "tap MailWindow/CloseBtn; tap Shrink; wait 0.6"},
        {"tap TopBtn; until window 3102 within 5", "ScrollView", "tap RankWindow/CloseBtn"},
        {"tap FarmGameBtnRef; until window 3004 within 5; wait 1; tap ShopBtn; wait 0.5; tap ToVege", "VegeKind",
         "tap SeedShop/CloseBtn; wait 0.3"},
        {"tap MsgBtn", "Scroll", "tap FarmMailWindow/CloseBtn; wait 0.3; tap CloseBtn; until state Terrace within 5"},
        {"tap PaintBtnRef; until window 3912", "List", "back; until state Terrace within 5"},
        {"include steps/go-outdoors.play; tap BarnIconObject", "List", "tap BarnWindow/CloseBtn"},
        {"pan LandView1; tap LandView1/Plus; until window 3401", "scrollView", "tap CloseBtn"},
    };
    Play("include steps/quiet-world.play");
    NewGame();
    for (const List& list : lists) {
        Play(Format("{}; wait 1", list.Opening));
        const Ref<ScrollView> view = Scenes::FindShown<ScrollView>(list.View);
        ASSERT_TRUE(view) << list.View;
        const Rect shown = view->View().LocalRect();
        const Rect content = view->ContentBounds();
        // Half a unit forgives rounding: content 0.4 above the view passes, 0.6 fails. The bottom
        // is not compared, since a long list runs on past it.
        EXPECT_LE(content.Max().y, shown.Max().y + 0.5f) << list.View;
        EXPECT_GE(content.Min().x, shown.Min().x - 0.5f) << list.View;
        EXPECT_LE(content.Max().x, shown.Max().x + 0.5f) << list.View;
        Play(list.Closing);
    }
}

}  // namespace
}  // namespace tuvo
