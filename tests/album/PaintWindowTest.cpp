#include <filesystem>
#include <set>

#include "album/AlbumStates.h"
#include "album/PaintAniObj.h"
#include "album/PaintWindow.h"
#include "album/paint/PaintAssetManager.h"
#include "core/GameStateManager.h"
#include "core/GlobalMacro.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Device.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "pet/touch/SceneTouchController.h"
#include "rooms/CommonRoomState.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

// Two parts on a 32 by 16 page: a white square in a dark frame on the left, a dark bar on the right.
constexpr std::string_view Drawing = R"(<svg width="32" height="16" name="方块">
  <g id="Box" brush="Small" anim="true"><rect x="1" y="1" width="14" height="14" fill="#ffffff" stroke="#000000" stroke-width="2"/></g>
  <g id="Bar"><rect x="20" y="0" width="8" height="4" fill="#202020"/></g>
</svg>)";

TEST(PaintAssetManagerDrawing, PartsComeFromGroupsWithIdsClearOfThePageSoundsAndCellsOnTheirInside) {
    const auto page = PaintAssetManager::FromSvg(500700, Drawing, "test.svg");
    EXPECT_EQ(page.Attr.Name, "方块");
    ASSERT_EQ(page.Attr.Parts.size(), 2u);
    EXPECT_EQ(page.Attr.Parts[0].Name, "Box");
    EXPECT_EQ(page.Attr.Parts[0].Id, 500710);
    EXPECT_EQ(page.Attr.Parts[1].Id, 500711);
    EXPECT_EQ(page.Attr.Parts[0].Brush, static_cast<int>(BrushType::Small));
    EXPECT_TRUE(page.Attr.Parts[0].Anim);
    EXPECT_EQ(page.Attr.Parts[1].Brush, static_cast<int>(BrushType::Big));
    // A part's table is named by its id, and saved images of it load into textures of the drawing's size.
    ASSERT_EQ(page.Tables.size(), 2u);
    EXPECT_EQ(page.Tables[1].Id, 500711);
    EXPECT_EQ(page.Tables[0].Width, 32);
    EXPECT_EQ(page.Tables[0].Height, 16);

    // Rows count from the bottom: the bar drawn at the top of the drawing lies in the last rows.
    const auto bar = page.Textures[1]->ReadColors();
    EXPECT_EQ(bar[15 * 32 + 24], (PageArt::Rgba{32, 32, 32, 255}));
    EXPECT_EQ(bar[0 * 32 + 24][3], 0);
    const auto box = page.Textures[0]->ReadColors();
    EXPECT_EQ(box[8 * 32 + 8], (PageArt::Rgba{255, 255, 255, 255}));
    EXPECT_LT(box[8 * 32 + 1][0], 100);  // the frame

    // A dark part has no light inside to sample; cells of the box lie wholly inside its frame.
    EXPECT_TRUE(page.Tables[1].Rects.empty());
    ASSERT_FALSE(page.Tables[0].Rects.empty());
    for (const PainterRectAttr& cell : page.Tables[0].Rects) {
        EXPECT_GE(cell.Rect.x, 2);
        EXPECT_LE(cell.Rect.x + cell.Rect.width, 14);
    }
    EXPECT_THROW(PaintAssetManager::FromSvg(1, "<svg width=\"4\" height=\"4\"/>", "empty.svg"), std::exception);
    EXPECT_THROW(PaintAssetManager::FromSvg(
                     1, "<svg width=\"4\" height=\"4\"><g id=\"A\"><path d=\"M 0 0 A 1 1\"/></g></svg>", "arc.svg"),
                 std::exception);
}

TEST(PaintAssetManagerDrawing, ASharedPhotoIsNamedByTheDateAndTimeWithoutLeadingZeros) {
    EXPECT_EQ(PaintWindow::ShareName(DateTime::From(2024, 3, 5, 9, 7, 3)), "image202435973.png");
}

TEST(PaintWindowCulling, OnePageTakesItsOwnShadersForItsFinishedPartsAndTheOthersKeepTheirs) {
    Resources::AddFile("Unlit/Transparent_Cull",
                       R"(<material resource="Unlit/Transparent_Cull" shader="Flat" _Alpha="0.25"/>)");
    Resources::AddFile("Unlit/Transparent_Cull_Up",
                       R"(<material resource="Unlit/Transparent_Cull_Up" shader="Flat" _Alpha="0.5"/>)");
    // A page of five finished parts, each showing the lines over the player's colouring.
    const auto page = [] {
        std::vector<std::shared_ptr<Material>> parts;
        for (int i = 0; i < 5; ++i) {
            auto part = std::make_shared<Material>();
            part->Shader = Material::Shading::Colouring;
            part->SetTexture("_MainTex", std::make_shared<Texture>(2, 2));
            part->SetTexture("_MaskTex", std::make_shared<Texture>(2, 2));
            parts.push_back(part);
        }
        return parts;
    };
    const auto parts = page();
    const auto colourings = [&] {
        std::vector<std::shared_ptr<Texture>> layers;
        for (const auto& part : parts) layers.push_back(part->GetTexture("_MaskTex"));
        return layers;
    }();
    PaintWindow::UseCullShaders(PaintWindow::CullPage, parts);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->GetFloat("_Alpha", 1), i == 0 || i == 3 ? 0.25f : 0.5f) << i;
        EXPECT_EQ(parts[i]->Shader, Material::Shading::Flat);
        EXPECT_EQ(parts[i]->GetTexture("_MainTex"), colourings[i]) << "the part shows its colouring alone";
        EXPECT_FALSE(parts[i]->Has("_MaskTex"));
    }

    const auto other = page();
    PaintWindow::UseCullShaders(500000, other);
    EXPECT_EQ(other[0]->Shader, Material::Shading::Colouring);
    EXPECT_FALSE(other[0]->Has("_Alpha"));
}

class PaintWindowTest : public GameFixture {
protected:
    Ref<PaintWindow> Window() { return WindowManager::GetWindow(WindowType::DrawingWindow).As<PaintWindow>(); }
    void Enter() { Play("tap PaintBtnRef; until window 3912; wait 0.5"); }
};

TEST_F(PaintWindowTest, EveryShippedPageCanBeColouredToItsEnd) {
    PaintAssetManager& assets = PaintAssetManager::Instance();
    const auto table = assets.GetCanvasTable();
    ASSERT_TRUE(table);
    ASSERT_GE(table->Lists.size(), 5u);
    std::set<int> ids;
    for (const PaintAnimAttr& page : table->Lists) {
        EXPECT_EQ(assets.GetPaintAnimFromID(page.Id), &page);
        const Ref<SceneObject> model = assets.GetPaintObject(page.Id);
        ASSERT_TRUE(model) << page.Id;
        EXPECT_TRUE(assets.GetGuideObject(page.Id)) << page.Id;
        for (const PaintAnimPartAttr& part : page.Parts) {
            EXPECT_TRUE(ids.insert(part.Id).second) << part.Id;
            const auto cells = assets.GetPainterTable(part.Id);
            ASSERT_TRUE(cells) << part.Id;
            EXPECT_GE(cells->Rects.size(), 2u) << page.Id << " " << part.Name;
            // The part's line art is the model's, of the table's size; every cell lies where the brush may paint.
            const Ref<SceneObject> sheet = model->FindDescendant(part.Name);
            ASSERT_TRUE(sheet) << part.Name;
            const auto art = sheet->Get<ModelRenderer>()->OwnMaterial()->GetTexture("_MainTex");
            ASSERT_TRUE(art);
            ASSERT_EQ(art->Size(), Vec2(cells->Width, cells->Height));
            const auto pixels = art->ReadColors();
            for (const PainterRectAttr& cell : cells->Rects) {
                EXPECT_GT(pixels[std::size_t(cell.Rect.y) * cells->Width + std::size_t(cell.Rect.x)][3], 25);
            }
            // The brush's rows past the first are placed one pixel on and held below the top row, so the top row and
            // the last column are left clear for them.
            for (int y = 0; y < cells->Height; ++y) EXPECT_EQ(pixels[(y + 1) * cells->Width - 1][3], 0) << part.Name;
            for (int x = 0; x < cells->Width; ++x) {
                EXPECT_EQ(pixels[(cells->Height - 1) * cells->Width + x][3], 0) << part.Name;
            }
        }
    }
    EXPECT_FALSE(assets.GetPaintAnimFromID(1));
    EXPECT_FALSE(assets.GetPaintObject(1));
    EXPECT_FALSE(assets.GetPainterTable(1));
}

TEST_F(PaintWindowTest, SavedImagesLieInAFolderOfTheirPageThatIsMadeWhenAsked) {
    NewGame();
    ASSERT_FALSE(GlobalMacro::dataPath.empty());
    const std::string path = PaintAssetManager::GetImagePath("501500", "Tail");
    EXPECT_EQ(path, GlobalMacro::dataPath + "/PaintImages/501500/Tail");
    EXPECT_TRUE(std::filesystem::is_directory(GlobalMacro::dataPath + "/PaintImages/501500"));
    EXPECT_FALSE(PaintAssetManager::GetImage("501500", "Tail"));
    ASSERT_TRUE(PaintAssetManager::SaveImage("501500", "Tail", "one"));
    ASSERT_TRUE(PaintAssetManager::SaveImage("501500", "Tail", "two"));
    EXPECT_EQ(PaintAssetManager::GetImage("501500", "Tail"), "two");
}

TEST_F(PaintWindowTest, BackLeavesForTheRoomThePictureBookWasEnteredFrom) {
    NewGame();
    Enter();
    Play("expect state PaintState; tap MainPage/Button; until state Terrace");
    GameStateManager& states = GameStateManager::Instance();
    states.ChangeState(states.KitchenState);
    Play("until state Kitchen");
    states.FireAction(GameAction::RoleSelectToPaint);
    Play("until window 3912; back; until state Kitchen");
    // Entered from elsewhere, it still goes back to the kitchen.
    EXPECT_EQ(CommonRoomState::ChooseExit(states.RoleSelectState, PaintState::ExitToState, nullptr),
              static_cast<BaseGameState*>(states.KitchenState));

    // From a page being coloured the home button leaves the book at once, and the book opens on its list again.
    states.FireAction(GameAction::RoleSelectToPaint);
    Play("until window 3912; tap 500000; wait 3.5");
    const Ref<PaintWindow> book = Window();
    ASSERT_TRUE(book->PageModel());
    Play("tap HomeBtn; until state Kitchen");
    EXPECT_FALSE(book->PageModel());
    states.FireAction(GameAction::RoleSelectToPaint);
    Play("until window 3912; expect visible MainPage; expect not visible PaintPage; expect not visible HomeBtn");
}

TEST_F(PaintWindowTest, ThePageIsAModelWithASheetAStepThatOnlyTheCurrentOneTakesTouches) {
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
    Window()->ButtonClick(Window()->DrawPreBtn);
    EXPECT_EQ(Window()->CurrentStep(), 1);
    Play("wait 2");
    EXPECT_TRUE(animator->IsIn("noclip"));
    Window()->ButtonClick(Window()->DrawPreBtn);
    EXPECT_EQ(Window()->CurrentStep(), 0);
    EXPECT_TRUE(touchable("Tail"));
    EXPECT_FALSE(touchable("Body"));
}

TEST_F(PaintWindowTest, TheViewFramesEachStepAndShowsTheWholePageWhenFinished) {
    NewGame();
    Enter();
    Play("tap 500000; wait 0.1");
    const auto page = PaintAssetManager::Instance().GetPaintAnimFromID(500000);
    ASSERT_EQ(page->Parts.size(), 3u);
    const auto at = [&](float size, float x, float y) {
        return Window()->CameraSize() == size && Window()->CameraMiddle() == Vec2(x, y);
    };
    const PaintAnimPartAttr &tail = page->Parts[0], &body = page->Parts[1];
    ASSERT_NE(tail.CameraSize, body.CameraSize);
    // The first step is framed as the page opens, before it begins.
    EXPECT_TRUE(at(tail.CameraSize, tail.CameraX, tail.CameraY));
    Play("wait 3.2");
    EXPECT_TRUE(at(tail.CameraSize, tail.CameraX, tail.CameraY));
    Window()->StepToNext();
    Play("wait 0.5");
    const float size = Window()->CameraSize();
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

TEST_F(PaintWindowTest, TheCameraScalesAndShiftsThePageSoTheMiddleIsShownInTheCentreAndGlidesThere) {
    NewGame();
    Enter();
    Play("tap 500000; wait 0.1");
    PaintWindow& window = *Window();
    const Ref<SceneObject> holder = window.PageModel()->Parent();
    constexpr float Page = PaintAssetManager::PageSize;
    window.CameraMove(0.5f, 0.2f, -0.1f, true);
    EXPECT_EQ(holder->LocalScale(), Vec3(2));
    // The middle of the view, a fifth of the page right and a tenth down, lands in the centre of the canvas.
    EXPECT_LT(glm::distance(Vec2(holder->LocalPosition()), Vec2(-0.4f, 0.2f) * Page), 1e-3f);
    EXPECT_LT(glm::length(window.CameraShow(Vec2(0.2f, -0.1f) * Page)), 1e-3f);

    // A glide takes a second, and a value that does not change stays put.
    window.CameraMove(1, 0.2f, -0.1f, false);
    Play("wait 0.5");
    EXPECT_GT(window.CameraSize(), 0.5f);
    EXPECT_LT(window.CameraSize(), 1);
    EXPECT_EQ(window.CameraMiddle(), Vec2(0.2f, -0.1f));
    Play("wait 0.6");
    EXPECT_EQ(window.CameraSize(), 1);
    window.CameraMove(1, -0.2f, 0.3f, false);
    Play("wait 0.5");
    EXPECT_EQ(window.CameraSize(), 1);
    EXPECT_GT(window.CameraMiddle().x, -0.2f);
    EXPECT_LT(window.CameraMiddle().x, 0.2f);
    // Placing at once stops a glide under way.
    window.CameraMove(0.8f, 0, 0, true);
    Play("wait 1");
    EXPECT_EQ(window.CameraSize(), 0.8f);
    EXPECT_EQ(window.CameraMiddle(), Vec2(0));
}

// A finger that leaves the page and comes back on it goes on from where it came back: nothing joins the two places.
TEST_F(PaintWindowTest, AStrokeThatLeavesThePageAndComesBackDrawsNoLineAcrossTheGap) {
    NewGame();
    Enter();
    Play("tap 500000; wait 3.2");
    PaintWindow& window = *Window();
    // The body is wide enough for two stamps far apart.
    window.StepToNext();
    Play("wait 1.5");
    const PaintAnimPartAttr& body = PaintAssetManager::Instance().GetPaintAnimFromID(500000)->Parts[1];
    const auto cells = PaintAssetManager::Instance().GetPainterTable(body.Id);
    const Ref<Camera> camera = WindowManager::Instance->CurUICamera;
    // Places as a screenshot gives them, from the top left.
    const auto at = [](float x, float y) { return Vec2(x, 1136 - y) * Device::ScreenSize() / Vec2(640, 1136); };
    const auto alpha = [&](Vec2 place) {
        const auto hit = Physics::Raycast(camera->ScreenRay(place), 5000);
        if (!hit) return -1;
        const Vec2 uv = hit->TextureCoord * Vec2(cells->Width, cells->Height);
        return int(window.DrawingPixels()[std::size_t(uv.y) * cells->Width + std::size_t(uv.x)][3]);
    };
    const auto stroke = [&](std::vector<Vec2> places) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            window.HandleTouch({.Position = Vec3(places[i], 0), .Phase = i ? TouchPhase::Moved : TouchPhase::Began});
        }
        window.HandleTouch({.Position = Vec3(places.back(), 0), .Phase = TouchPhase::Ended});
    };
    const Vec2 left = at(200, 511), right = at(490, 511), middle = at(345, 511);
    ASSERT_EQ(alpha(middle), 0);
    stroke({left, at(320, 1110), right});
    EXPECT_GT(alpha(left), 0);
    EXPECT_GT(alpha(right), 0);
    EXPECT_EQ(alpha(middle), 0);
    // Without the gap the two places are joined.
    stroke({left, right});
    EXPECT_GT(alpha(middle), 0);
}

TEST_F(PaintWindowTest, MoreThanHalfTheCellsColouredLightsNextAndAllOfThemMoveOnByThemselves) {
    NewGame();
    Enter();
    Play("tap 500000; wait 3.2");
    PaintWindow& window = *Window();
    const PaintAnimPartAttr& tail = PaintAssetManager::Instance().GetPaintAnimFromID(500000)->Parts[0];
    ASSERT_FALSE(tail.Anim);
    auto cells = PaintAssetManager::Instance().GetPainterTable(tail.Id);
    const Ref<Animator> next = window.DrawNextBtn->Get<Animator>();
    ASSERT_TRUE(next);
    const auto colour = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const PainterRectAttr& cell = cells->Rects[i];
            window.DrawingPixels()[std::size_t(cell.Rect.y) * cells->Width + std::size_t(cell.Rect.x)][3] = 255;
        }
        window.CheckAutoNext();
    };
    colour(cells->Rects.size() / 2);
    EXPECT_FALSE(window.NextEnabled());
    colour(cells->Rects.size() * 6 / 10 + 1);
    EXPECT_TRUE(window.NextEnabled());
    Play("wait 1.5");
    EXPECT_EQ(window.CurrentStep(), 0);
    EXPECT_TRUE(next->IsIn("Rest"));
    // The button beats before the page moves on by itself, and hops while a cheering step ends.
    colour(cells->Rects.size());
    Play("wait 0.1");
    EXPECT_TRUE(next->IsIn("Play"));
    Play("wait 1.2");
    EXPECT_EQ(window.CurrentStep(), 1);
    const PaintAnimPartAttr& body = PaintAssetManager::Instance().GetPaintAnimFromID(500000)->Parts[1];
    ASSERT_TRUE(body.Anim);
    cells = PaintAssetManager::Instance().GetPainterTable(body.Id);
    Play("wait 1");
    EXPECT_TRUE(next->IsIn("Rest"));
    colour(cells->Rects.size());
    Play("wait 0.1");
    EXPECT_TRUE(next->IsIn("Ani"));
    EXPECT_TRUE(window.PageModel()->Get<Animator>()->IsIn("idle"));
    Play("wait 2.1");
    EXPECT_EQ(window.CurrentStep(), 2);
}

TEST_F(PaintWindowTest, TheBookHoldsTheScenesColouringTouchLayerOnlyWhileItIsOpen) {
    NewGame();
    SceneTouchController& touches = *Main::Instance->SceneTouchController;
    const auto other = [](const TouchData&) { return false; };
    Enter();
    EXPECT_THROW(touches.RegisterTouchLayer(PaintWindow::TouchLayer, other), std::exception);
    Play("tap MainPage/Button; until state Terrace");
    touches.RegisterTouchLayer(PaintWindow::TouchLayer, other);
    // Whatever holds the layer gives way to the book, which still colours.
    Enter();
    Play("tap 500000; wait 3.5; drag 295,498 420,425");
    EXPECT_TRUE(std::any_of(Window()->DrawingPixels().begin(), Window()->DrawingPixels().end(),
                            [](const PaintWindow::Color32& pixel) { return pixel[3] != 0; }));
    Play("tap PaintPage/Button; tap MainPage/Button; until state Terrace");
    touches.RegisterTouchLayer(PaintWindow::TouchLayer, other);
    touches.UnregisterTouchLayer(PaintWindow::TouchLayer);
}

TEST_F(PaintWindowTest, FirstEnteredFromTheFrontOfTheHouseBackGoesThereAgain) {
    NewGame();
    Play("tap FrontDoorBtn; until window 3910; tap \"画本\"; until window 3912; tap MainPage/Button");
    Play("until state RoleSelect; until window 3910; tap \"回家\"; until state Terrace");
}

TEST_F(PaintWindowTest, TheFifthPageIsLockedUntilTheBookIsBoughtOrAnAdvertisementOpensIt) {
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

// A page that a video opened before the book was first shown in this run shuts again once its day is over, at the
// next showing of the list, however long the game has run meanwhile.
TEST_F(PaintWindowTest, APageOpenedForADayShutsAgainWhenTheDayEndsWhileTheGameRuns) {
    NewGame();
    UserPrefs::SetLong("Paint.lock.500400", ServiceTime::CurUnixTime() + 60);
    Enter();
    const auto fifth = [&] { return Window()->ScrollViewObj->Find("500400")->Get<PaintAniObj>(); };
    EXPECT_FALSE(fifth()->LockShown());
    Play("tap MainPage/Button; until state Terrace; away 2m; wait 1");
    Enter();
    EXPECT_TRUE(fifth()->LockShown());
}

// They cost 13 MB while kept, and are drawn again for the next visit.
TEST_F(PaintWindowTest, LeavingTheBookLetsGoOfItsPagesPicturesUntilItOpensAgain) {
    NewGame();
    const auto firstPicture = [&] {
        const Ref<PaintAniObj> item = Window()->ScrollViewObj->Find("500000")->Get<PaintAniObj>();
        const Ref<SceneObject> part =
            item->Model()->FindDescendant(PaintAssetManager::Instance().GetPaintAnimFromID(500000)->Parts.at(0).Name);
        return part->Get<ModelRenderer>()->Materials.at(0)->GetTexture("_MainTex");
    };
    Enter();
    std::weak_ptr<Texture> kept = firstPicture();
    ASSERT_FALSE(kept.expired());
    const std::vector<Rgba> lines = kept.lock()->ReadColors();
    Play("tap MainPage/Button; until state Terrace; wait 1");
    EXPECT_TRUE(kept.expired());

    Enter();
    const std::shared_ptr<Texture> again = firstPicture();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ReadColors(), lines);
    Play("tap 500000; wait 3.5");
    EXPECT_TRUE(Window()->PaintPage->ActiveSelf());
}

TEST_F(PaintWindowTest, TheLockCoverShowsAPlayMarkOnlyWhileAVideoWouldOpenThePage) {
    NewGame();
    // Pictures are read once; a missing one is not kept, so it is looked for again.
    const auto veil = PaintAniObj::GetTexture(PaintAniObj::LockTexture);
    ASSERT_TRUE(veil);
    EXPECT_EQ(PaintAniObj::GetTexture("textures/TOUMINGCENG"), PaintAniObj::GetTexture("textures/TOUMINGCENG"));
    EXPECT_EQ(PaintAniObj::GetTexture(PaintAniObj::LockTexture), veil);
    EXPECT_FALSE(PaintAniObj::GetTexture("Textures/none"));
    EXPECT_FALSE(PaintAniObj::texturesDic.contains("Textures/none"));
    const auto marked = PaintAniObj::GetTexture(std::string(PaintAniObj::LockTexture) + "2");
    ASSERT_TRUE(marked);
    EXPECT_NE(marked, veil);
    // A soft veil: the picture shows through its corner, not through the padlock in its middle.
    const Color corner = veil->Pixel(12, 180), middle = veil->Pixel(200, 200);
    EXPECT_GT(corner.a, 0.3f);
    EXPECT_LT(corner.a, 0.8f);
    EXPECT_GT(middle.a, 0.95f);

    Play("set option native.isAdsReady true; set option native.getAdsServerConfig 2");
    Enter();
    const Ref<PaintAniObj> fifth = Window()->ScrollViewObj->Find("500400")->Get<PaintAniObj>();
    ASSERT_TRUE(fifth->LockShown());
    EXPECT_EQ(fifth->LockPicture(), marked);
    Play("set option native.getAdsServerConfig 0");
    Window()->RefreshItems();
    EXPECT_EQ(fifth->LockPicture(), veil);
    // The cover lies in front of the page's picture, where a finger on the item meets it.
    EXPECT_LT(fifth->LockObj->Find("Cover")->Position().z, fifth->Model()->Position().z);
}

TEST_F(PaintWindowTest, TheSharedPhotoIsWhatTheShareCameraSeesHalfASecondLaterAsLargeAsTheScreen) {
    NewGame();
    Enter();
    Play("tap 500000; wait 3.2");
    PaintWindow& window = *Window();
    const auto photos = [] {
        std::vector<std::filesystem::path> found;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(GlobalMacro::dataPath + "/TuvoARPhoto", missing)) {
            if (entry.path().filename().string().starts_with("image")) found.push_back(entry.path());
        }
        return found;
    };
    window.ButtonClick(window.ShareBtn);
    Play("wait 0.3");
    EXPECT_TRUE(window.ShareCamera->Object().ActiveSelf());
    EXPECT_TRUE(photos().empty());
    Play("wait 0.3");
    EXPECT_FALSE(window.ShareCamera->Object().ActiveSelf());
    Capture::FinishSaving();
    ASSERT_EQ(photos().size(), 1u);
    const auto photo = Texture::LoadFile(photos()[0].string());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Size(), Device::ScreenSize());
    // The book's warm backdrop, with no see-through pixels.
    const Color corner = photo->Pixel(0, 0);
    EXPECT_GT(corner.r, 0.9f);
    EXPECT_GT(corner.g, corner.b);
    EXPECT_EQ(corner.a, 1);

    // Leaving the page before the photo is taken takes none.
    Play("tap SheetCancel");
    window.ButtonClick(window.ShareBtn);
    Play("tap PaintPage/Button; wait 1");
    EXPECT_FALSE(window.ShareCamera->Object().ActiveSelf());
    Capture::FinishSaving();
    EXPECT_EQ(photos().size(), 1u);
}

TEST_F(PaintWindowTest, ThePetBesideTheListIsMadeOnceAndGreetsOnEveryOpening) {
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

TEST_F(PaintWindowTest, TheUnlockPanelCoversThePet) {
    NewGame();
    Enter();
    Play("scroll List -4; tap 500400; until visible GiftGameobj; wait 0.5");
    // The panel's green button, where the pet's head stands behind it.
    const Color button = ScreenPixel({215, 748});
    EXPECT_GT(button.g, button.r + 0.2f);
    EXPECT_GT(button.g, button.b + 0.2f);
}

TEST_F(PaintWindowTest, TheGreyedBackArrowOfTheFirstStepLeavesItsEndAlone) {
    NewGame();
    Enter();
    Play("tap 500000; wait 3.2");
    ASSERT_EQ(Window()->CurrentStep(), 0);
    // Coloured all over, the first step ends a second later, whatever a tap on the arrow that has no step to go
    // back to.
    Play("drag 295,498 420,425; drag 295,498 420,575; drag 332,462 420,525; tap DrawPreBtn; wait 1.5");
    EXPECT_EQ(Window()->CurrentStep(), 1);
}

// A pen that another finger picks while the eraser rubs leaves the eraser's sound to end with the stroke.
TEST_F(PaintWindowTest, TheEraserFallsSilentWhenItsStrokeEndsAfterAnotherPenWasTaken) {
    NewGame();
    Enter();
    Play("tap 500000; wait 3.2; tap Pens/0");
    const Ref<SceneObject> speaker = Scenes::Find("Audio Source");
    ASSERT_TRUE(speaker);
    const Ref<AudioSource> source = speaker->Get<AudioSource>();
    const auto erasing = [&] { return source->IsPlaying() && source->Loop; };
    Play("press 295,498; move 332,462 0.3");
    EXPECT_TRUE(erasing());
    Play("tap Pens/5; move 360,440 0.2; release; wait 0.5");
    EXPECT_FALSE(erasing());
}

TEST_F(PaintWindowTest, StartingAPageAgainDropsTheOldPartsAndThePendingStep) {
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
