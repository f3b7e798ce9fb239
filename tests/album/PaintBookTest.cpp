#include <filesystem>
#include <set>

#include "album/AlbumStates.h"
#include "album/PaintAniObj.h"
#include "album/PaintWindow.h"
#include "album/paint/PaintBook.h"
#include "core/GameStateManager.h"
#include "core/GlobalMacro.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/MeshCollider.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

// Two parts on a 32 by 16 page: a white square in a dark frame on the left, a dark bar on the right.
constexpr std::string_view Drawing = R"(<svg width="32" height="16" name="方块">
  <g id="Box" brush="Small" anim="true"><rect x="1" y="1" width="14" height="14" fill="#ffffff" stroke="#000000" stroke-width="2"/></g>
  <g id="Bar"><rect x="20" y="0" width="8" height="4" fill="#202020"/></g>
</svg>)";

TEST(PaintBookDrawing, PartsComeFromGroupsWithIdsClearOfThePageSoundsAndCellsOnTheirInside) {
    const auto page = PaintBook::FromSvg(500700, Drawing, "test.svg");
    EXPECT_EQ(page->Name, "方块");
    ASSERT_EQ(page->Parts.size(), 2u);
    EXPECT_EQ(page->Parts[0].Name, "Box");
    EXPECT_EQ(page->Parts[0].Id, 500710);
    EXPECT_EQ(page->Parts[1].Id, 500711);
    EXPECT_EQ(page->Parts[0].Brush, BrushType::Small);
    EXPECT_TRUE(page->Parts[0].Anim);
    EXPECT_EQ(page->Parts[1].Brush, BrushType::Big);

    // Rows count from the bottom: the bar drawn at the top of the drawing lies in the last rows.
    const auto& bar = page->Art.Parts[1].Pixels;
    EXPECT_EQ(bar[15 * 32 + 24], (PageArt::Rgba{32, 32, 32, 255}));
    EXPECT_EQ(bar[0 * 32 + 24][3], 0);
    const auto& box = page->Art.Parts[0].Pixels;
    EXPECT_EQ(box[8 * 32 + 8], (PageArt::Rgba{255, 255, 255, 255}));
    EXPECT_LT(box[8 * 32 + 1][0], 100);  // the frame

    // A dark part has no light inside to sample; cells of the box lie wholly inside its frame.
    EXPECT_TRUE(page->Parts[1].Rects.empty());
    ASSERT_FALSE(page->Parts[0].Rects.empty());
    for (const PaintCanvas::Cell& cell : page->Parts[0].Rects) {
        EXPECT_GE(cell.X, 2);
        EXPECT_LE(cell.X + cell.Width, 14);
    }
    EXPECT_THROW(PaintBook::FromSvg(1, "<svg width=\"4\" height=\"4\"/>", "empty.svg"), std::exception);
    EXPECT_THROW(PaintBook::FromSvg(1, "<svg width=\"4\" height=\"4\"><g id=\"A\"><path d=\"M 0 0 A 1 1\"/></g></svg>",
                                    "arc.svg"),
                 std::exception);
}

TEST(PaintBookDrawing, ASharedPhotoIsNamedByTheDateAndTimeWithoutLeadingZeros) {
    EXPECT_EQ(PaintWindow::ShareName(DateTime::From(2024, 3, 5, 9, 7, 3)), "image202435973.png");
}

class PaintBookTest : public GameFixture {
protected:
    Ref<PaintWindow> Window() { return WindowManager::GetWindow(WindowType::DrawingWindow).As<PaintWindow>(); }
    void Enter() { Play("tap PaintBtnRef; until window 3912; wait 0.5"); }
};

TEST_F(PaintBookTest, EveryShippedPageCanBeColouredToItsEnd) {
    const auto& pages = PaintBook::Instance().Pages();
    ASSERT_GE(pages.size(), 5u);
    std::set<int> ids;
    for (const auto& page : pages) {
        for (const PaintAnimPartAttr& part : page->Parts) {
            EXPECT_TRUE(ids.insert(part.Id).second) << part.Id;
            EXPECT_GE(part.Rects.size(), 2u) << page->Id << " " << part.Name;
            // Every cell lies where the brush may paint.
            const auto art = std::find_if(page->Art.Parts.begin(), page->Art.Parts.end(),
                                          [&](const PageArt::Part& drawn) { return drawn.Name == part.Name; });
            for (const PaintCanvas::Cell& cell : part.Rects) {
                EXPECT_GT(art->Pixels[std::size_t(cell.Y) * page->Art.Width + std::size_t(cell.X)][3], 25);
            }
        }
    }
}

TEST_F(PaintBookTest, BackLeavesForTheRoomThePictureBookWasEnteredFrom) {
    NewGame();
    Enter();
    Play("expect state PaintState; tap MainPage/Button; until state Terrace");
    GameStateManager& states = GameStateManager::Instance();
    states.ChangeState(states.KitchenState);
    Play("until state Kitchen");
    states.FireAction(GameAction::RoleSelectToPaint);
    Play("until window 3912; back; until state Kitchen");
    // Entered from elsewhere, it still goes back to the kitchen.
    EXPECT_EQ(PaintState::ChooseExit(states.RoleSelectState, PaintState::ExitToState, nullptr),
              static_cast<BaseGameState*>(states.KitchenState));
}

TEST_F(PaintBookTest, ThePageIsAModelWithASheetAStepThatOnlyTheCurrentOneTakesTouches) {
    NewGame();
    Enter();
    Play("tap 500000; wait 3.2");
    const Ref<SceneObject> page = Window()->PageModel();
    ASSERT_TRUE(page);
    const Ref<Animator> animator = page->Get<Animator>();
    EXPECT_TRUE(animator->IsIn("noclip"));
    const auto touchable = [&](const char* part) {
        const Ref<SceneObject> sheet = page->FindDescendant(part);
        const Ref<MeshCollider> collider = sheet ? sheet->Get<MeshCollider>() : nullptr;
        return collider && collider->Enabled() && sheet->ActiveInScene();
    };
    EXPECT_TRUE(touchable("Tail"));
    EXPECT_FALSE(touchable("Body"));
    Window()->StepToNext();
    EXPECT_FALSE(touchable("Tail"));
    EXPECT_TRUE(touchable("Body"));
    // While the page wiggles, the previous step stays shut; once it rests, it opens again.
    animator->Play("idle");
    Play("wait 0.1");
    EXPECT_TRUE(animator->IsIn("idle"));
    Window()->PreClick();
    EXPECT_EQ(Window()->CurrentStep(), 1);
    Play("wait 2");
    EXPECT_TRUE(animator->IsIn("noclip"));
    Window()->PreClick();
    EXPECT_EQ(Window()->CurrentStep(), 0);
    EXPECT_TRUE(touchable("Tail"));
    EXPECT_FALSE(touchable("Body"));
}

TEST_F(PaintBookTest, TheViewFramesEachStepAndShowsTheWholePageWhenFinished) {
    NewGame();
    Enter();
    Play("tap 500000; wait 0.1");
    const auto page = PaintBook::Instance().Page(500000);
    ASSERT_EQ(page->Parts.size(), 3u);
    const auto at = [&](float size, float x, float y) {
        const PaintView& view = *Window()->View();
        return view.Size() == size && view.Middle() == Vec2(x, y);
    };
    const PaintAnimPartAttr &tail = page->Parts[0], &body = page->Parts[1];
    ASSERT_NE(tail.CameraSize, body.CameraSize);
    // The first step is framed as the page opens, before it begins.
    EXPECT_TRUE(at(tail.CameraSize, tail.CameraX, tail.CameraY));
    Play("wait 3.2");
    EXPECT_TRUE(at(tail.CameraSize, tail.CameraX, tail.CameraY));
    Window()->StepToNext();
    Play("wait 0.5");
    const float size = Window()->View()->Size();
    EXPECT_GT(size, std::min(tail.CameraSize, body.CameraSize));
    EXPECT_LT(size, std::max(tail.CameraSize, body.CameraSize));
    Play("wait 0.6");
    EXPECT_TRUE(at(body.CameraSize, body.CameraX, body.CameraY));
    // The page model moves with the view, so a finger finds the part where it is shown.
    EXPECT_EQ(Window()->PageModel()->Parent()->LocalScale(), Vec3(1 / body.CameraSize));
    Window()->StepToNext();
    Window()->StepToNext();
    ASSERT_TRUE(Window()->PaintFinished());
    Play("wait 1.1");
    EXPECT_TRUE(at(page->LastCameraSize, page->LastCameraX, page->LastCameraY));
}

TEST_F(PaintBookTest, FirstEnteredFromTheFrontOfTheHouseBackGoesThereAgain) {
    NewGame();
    Play("tap FrontDoorBtn; until window 3910; tap \"画本\"; until window 3912; tap MainPage/Button");
    Play("until state RoleSelect; until window 3910; tap \"回家\"; until state Terrace");
}

TEST_F(PaintBookTest, TheFifthPageIsLockedUntilTheBookIsBoughtOrAnAdvertisementOpensIt) {
    NewGame();
    Enter();
    const Ref<SceneObject> fifth = Window()->ScrollViewObj->Find("500400");
    const Ref<SceneObject> fourth = Window()->ScrollViewObj->Find("500300");
    EXPECT_TRUE(fifth->Get<PaintAniObj>()->LockShown());
    EXPECT_FALSE(fourth->Get<PaintAniObj>()->LockShown());

    // An advertisement opens the page for a day, from the next refresh on.
    Play(
        "tap 500400; until visible GiftGameobj; tap GiftGameobj/Dialog/Button; include steps/watch-ad.play; "
        "until not visible GiftGameobj");
    EXPECT_EQ(PaintWindow::ID, 500400);
    EXPECT_GE(UserPrefs::GetLong("Paint.lock.500400"), ServiceTime::CurUnixTime() + 86000);
    EXPECT_FALSE(fifth->Get<PaintAniObj>()->LockShown());
    UserPrefs::SetLong("Paint.lock.500400", 0);
    Window()->RefreshItems();
    EXPECT_TRUE(fifth->Get<PaintAniObj>()->LockShown());

    // Too few diamonds open the shop; exactly enough buy the book.
    Play("set diamonds 999; tap GiftBtn; tap \"购买解锁\"; until window 3002");
    Play(
        "tap Dialog/CloseBtn; until not window 3002; set diamonds 1000; tap \"购买解锁\"; until not visible "
        "GiftGameobj");
    EXPECT_EQ(Main::Instance->UserManager->GetDiamond(), 0);
    EXPECT_FALSE(PaintWindow::Locked());
    EXPECT_FALSE(fifth->Get<PaintAniObj>()->LockShown());
    EXPECT_FALSE(Window()->GiftBtn->ActiveSelf());
    // With the gift gone, the pet stands in the middle.
    EXPECT_EQ(Window()->Tuvo()->LocalPosition(), Vec3(0, -550, -500));
}

TEST_F(PaintBookTest, ThePetBesideTheListIsMadeOnceAndGreetsOnEveryOpening) {
    NewGame();
    Enter();
    const Ref<SceneObject> pet = Window()->Tuvo();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->LocalPosition(), Vec3(-120, -550, -500));
    EXPECT_TRUE(pet->GetInChildren<Animator>()->IsIn("Hi"));
    const std::size_t items = Window()->ScrollViewObj->Children().size();

    Play("tap MainPage/Button; until state Terrace; wait 3");
    EXPECT_FALSE(pet->GetInChildren<Animator>()->IsIn("Hi"));
    Enter();
    EXPECT_EQ(Window()->Tuvo(), pet);
    EXPECT_EQ(Window()->ScrollViewObj->Children().size(), items);
    EXPECT_TRUE(pet->GetInChildren<Animator>()->IsIn("Hi"));
}

TEST_F(PaintBookTest, StartingAPageAgainDropsTheOldPartsAndThePendingStep) {
    NewGame();
    Enter();
    Play("tap 500000; wait 3.2");
    ASSERT_EQ(Window()->CurrentStep(), 0);
    // Coloured all over, the step would end a second later; the delete button restarts the page first.
    Play("drag 295,498 420,425; drag 295,498 420,575; drag 332,462 420,525; tap DeleteBtn; wait 1.5");
    EXPECT_EQ(Window()->CurrentStep(), -1);
    // One model of the page, with a sheet for each part, not two.
    ASSERT_EQ(Window()->Canvas->Children().size(), 1u);
    EXPECT_EQ(Window()->PageModel()->FindDescendant("Tail")->Parent(), Window()->PageModel()->Find("Sheets"));
    Play("wait 2");
    EXPECT_EQ(Window()->CurrentStep(), 0);
    // Leaving the page drops its first step too.
    Play("tap DeleteBtn; tap PaintPage/Button; wait 3.5");
    EXPECT_EQ(Window()->CurrentStep(), -1);
}

}  // namespace
}  // namespace tuvo
