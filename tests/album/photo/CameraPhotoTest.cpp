#include <algorithm>
#include <filesystem>

#include "album/photo/ARDataControl.h"
#include "album/photo/BuyRoleWindow.h"
#include "album/photo/CameraPhotoWin.h"
#include "album/photo/PhotoRules.h"
#include "core/UserManager.h"
#include "engine/core/DateTime.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "framework/UserPrefs.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

TEST(PhotoRules, NamesScalesPlacesAndCycles) {
    EXPECT_EQ(PhotoRules::PhotoName(DateTime::From(2024, 1, 5, 3, 7, 9)), "image202415379.png");
    EXPECT_FLOAT_EQ(PhotoRules::PinchScale(320, 100), 384);
    EXPECT_FLOAT_EQ(PhotoRules::PinchScale(320, -50), 320);
    EXPECT_FLOAT_EQ(PhotoRules::PinchScale(790, 1000), 800);
    EXPECT_EQ(PhotoRules::ClampRolePosition({-500, 300, -100}), Vec3(-300, 240, -100));
    EXPECT_EQ(PhotoRules::ClampRolePosition({400, -900, 7}), Vec3(300, -660, 7));
    EXPECT_EQ(PhotoRules::NextPose(6), 1);
    EXPECT_EQ(PhotoRules::NextPose(3), 4);
    // Two frames: none, 1001, 1002, none.
    EXPECT_EQ(PhotoRules::NextFrame(0, 2), 1);
    EXPECT_EQ(PhotoRules::NextFrame(1, 2), 2);
    EXPECT_EQ(PhotoRules::NextFrame(2, 2), 0);
}

TEST(PhotoRules, AnUnboughtCharacterGivesWayToTheOwnPet) {
    constexpr int two = static_cast<int>(UserManager::Role::Two);
    constexpr int big = static_cast<int>(UserManager::Role::Big);
    EXPECT_EQ(PhotoRules::OpeningRole(two, 3001, false), 2001);
    EXPECT_EQ(PhotoRules::OpeningRole(two, 3001, true), 3001);
    EXPECT_EQ(PhotoRules::OpeningRole(big, 1001, false), 1001);
    EXPECT_EQ(PhotoRules::OpeningRole(big, 2001, false), 1001);
}

class PhotoGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
};

TEST_F(PhotoGame, AFirstRunStoresEveryCharacterUnboughtAtPoseOneAndAPurchaseLasts) {
    ARDataControl& data = ARDataControl::Instance();
    const auto& list = data.Record().ArphotoParamList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].ID, 1001);
    EXPECT_EQ(list[2].ID, 3001);
    for (const auto& role : list) {
        EXPECT_FALSE(role.IsBuy);
        EXPECT_EQ(role.ActionIndex, 1);
    }
    EXPECT_EQ(data.Record().AvatarIndex, 1001);
    EXPECT_EQ(data.Record().FrameIndex, 0);
    EXPECT_TRUE(UserPrefs::HasKey(ARDataControl::KeyName));

    // Unknown ids read as not bought at pose 1, and change nothing.
    data.UpdateBuyStatus(4001);
    data.UpdateRoleAction(4001, 5);
    EXPECT_FALSE(data.CheckRoleStatus(4001));
    EXPECT_EQ(data.GetRoleAction(4001), 1);

    data.UpdateBuyStatus(3001);
    data.UpdateRoleAction(2001, 4);
    data.AvatarIndex = 3001;
    data.PhotoIndex = 2;
    data.SaveData();
    data.Init();
    EXPECT_TRUE(data.CheckRoleStatus(3001));
    EXPECT_EQ(data.GetRoleAction(2001), 4);
    EXPECT_EQ(data.AvatarIndex, 3001);
    EXPECT_EQ(data.PhotoIndex, 2);
}

TEST_F(PhotoGame, ACharacterThatAnOlderRecordLacksIsAddedAndCanBeBought) {
    ARDataControl& data = ARDataControl::Instance();
    ARDataControl::ArPhotoSavaField older;
    older.AvatarIndex = 2001;
    older.ArphotoParamList = {{.ID = 1001, .ActionIndex = 3}, {.ID = 2001}};
    UserPrefs::SetXml(ARDataControl::KeyName, older);
    data.Init();
    EXPECT_EQ(data.AvatarIndex, 2001);
    EXPECT_EQ(data.GetRoleAction(1001), 3);
    EXPECT_FALSE(data.CheckRoleStatus(3001));
    ASSERT_EQ(UserPrefs::GetXml<ARDataControl::ArPhotoSavaField>(ARDataControl::KeyName)->ArphotoParamList.size(), 3u);

    data.UpdateBuyStatus(3001);
    data.Init();
    EXPECT_TRUE(data.CheckRoleStatus(3001));
}

// A refused camera is never started: the window shows no picture.
class CameraWindow : public GameFixture {
protected:
    // The camera's window, once it is open.
    static Ref<CameraPhotoWin> Window() {
        return WindowManager::GetWindow(WindowType::ARPhotographWin)->Object().Get<CameraPhotoWin>();
    }

    bool ShowsCamera(bool allowed) {
        Play(Format("set option camera.allowed {}", allowed ? "true" : "false"));
        NewGame();
        Play("tap ARBtn; until window 3104; wait 1");
        const auto window = Window();
        return window->CameraQuad->Image != nullptr;
    }
};

TEST_F(CameraWindow, ARefusedCameraShowsNothing) { EXPECT_FALSE(ShowsCamera(false)); }

TEST_F(CameraWindow, AnAllowedCameraShowsItsPicture) { EXPECT_TRUE(ShowsCamera(true)); }

// The character stands behind the frame, the buttons and the panels that open over the camera's picture.
TEST_F(CameraWindow, ThePanelsCoverTheCharacter) {
    NewGame();
    Play("tap ARBtn; until window 3104; tap GuideCollider; tap GuideCollider; tap DetailBtn; wait 0.5");
    // The help's cream plate, where the character's belly would be: lavender has more blue than green.
    const Color plate = ScreenPixel({320, 700});
    EXPECT_GT(plate.g, plate.b + 0.05f);
}

// The characters' cards stand between the picker's title and its button, clear of both, so that a card's buy button
// does not run into the one that closes the picker.
TEST_F(CameraWindow, TheCharacterCardsStandClearOfTheTitleAndTheButton) {
    NewGame();
    Play("set pref ARPhotoGuide 1; tap ARBtn; until window 3104; tap RoleBtn; until visible ChangeRoleWin; wait 0.5");
    const Ref<SceneObject> picker = Scenes::FindFirst<BuyRoleWindow>()->Object();
    const auto box = [&](std::string_view name) {
        return *Widget::BoundsOf(*picker->FindDescendant(name), *picker, Hidden::Include);
    };
    const Rect title = box("TitleBar"), button = box("RoleCloseBtn");
    int seen = 0;
    for (const auto& card : picker->FindDescendant("RoleCells")->OwnedChildren()) {
        if (!card->Get<BuyRoleChildCtrl>()) continue;
        const Rect shown = *Widget::BoundsOf(*card, *picker);
        EXPECT_LT(shown.Max().y, title.Min().y) << card->Name;
        EXPECT_GT(shown.Min().y, button.Max().y) << card->Name;
        ++seen;
    }
    EXPECT_EQ(seen, 3);
}

// A window over the camera, such as the exit question, keeps the fingers off the character.
TEST_F(CameraWindow, TheCharacterStaysPutUnderAWindow) {
    NewGame();
    Play("set pref ARPhotoGuide 1; tap ARBtn; until window 3104; wait 1");
    const auto window = Window();
    const Vec3 place = window->CurRole->LocalPosition();
    const float scale = window->CurRole->LocalScale().x;
    Play("back; until window 3300; drag 320,600 200,420; pinch 320,600 200");
    EXPECT_FLOAT_EQ(window->CurRole->LocalPosition().x, place.x);
    EXPECT_FLOAT_EQ(window->CurRole->LocalScale().x, scale);
    Play("tap CancelBtn; drag 320,600 200,420; pinch 320,600 200");
    EXPECT_LT(window->CurRole->LocalPosition().x, place.x);
    EXPECT_GT(window->CurRole->LocalScale().x, scale);
}

// A finger on the character that a window came over moves it no more, even once the window has gone; the next one
// does.
TEST_F(CameraWindow, AFingerThatAWindowCameOverMovesTheCharacterNoMore) {
    NewGame();
    Play("set pref ARPhotoGuide 1; tap ARBtn; until window 3104; wait 1");
    const auto window = Window();
    Play("press 320,600; move 330,600 0.1");
    const Vec3 place = window->CurRole->LocalPosition();
    Play("window 3301 \"tip\"; until window 3301; tap CloseBtn; until not window 3301; move 200,420 0.4; release");
    EXPECT_FLOAT_EQ(window->CurRole->LocalPosition().x, place.x);
    EXPECT_FLOAT_EQ(window->CurRole->LocalPosition().y, place.y);
    Play("drag 320,600 200,420");
    EXPECT_LT(window->CurRole->LocalPosition().x, place.x);
}

// Both kinds of strip share their cells; the arrows move by a cell while cells lie beyond the five in view.
TEST_F(CameraWindow, TheStripsShareTheirCellsAndTheArrowsStopAtTheirEnds) {
    NewGame();
    Play("tap ARBtn; until window 3104; tap GuideCollider; tap GuideCollider; tap ActionBtn");
    const auto window = Window();
    const ActionScrollView& strip = *window->ScrollView;
    const auto shown = [&strip] {
        return std::ranges::count_if(strip.ActionLists, [](const auto& cell) { return cell->Object().ActiveSelf(); });
    };
    EXPECT_EQ(shown(), 6);
    Play("tap RightButton; tap RightButton; tap RightButton");
    EXPECT_FLOAT_EQ(strip.CenterOnChild->LocalPosition().x, -2 * ActionScrollView::CellWidth);
    Play("tap LeftButton");
    EXPECT_FLOAT_EQ(strip.CenterOnChild->LocalPosition().x, -ActionScrollView::CellWidth);

    // Three frames: the cell for none and one a frame, all in view, so the strip stays.
    Play("tap \"好了\"; tap FrameBtn; until visible StripPanel");
    EXPECT_EQ(strip.ActionLists.size(), 6u);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(strip.ActionLists[0]->FrameID, 0);
    EXPECT_EQ(strip.ActionLists[3]->FrameName, "frame_bubbles");
    Play("tap RightButton; tap LeftButton");
    EXPECT_FLOAT_EQ(strip.CenterOnChild->LocalPosition().x, 0);
}

// Without the strip, the frames come one after another from a button of their own, and then none again.
TEST_F(CameraWindow, TheNextFrameButtonGoesThroughTheFramesAndBackToNone) {
    NewGame();
    Play("set pref ARPhotoGuide 1; tap ARBtn; until window 3104; expect not visible FrameSprite");
    const auto window = Window();
    for (const char* frame : {"frame_flowers", "frame_stars", "frame_bubbles"}) {
        Play("tap NextFrameBtn; expect visible FrameSprite; expect sound 2001");
        EXPECT_EQ(window->FrameSprite->SpriteName(), frame);
    }
    Play("tap NextFrameBtn; expect not visible FrameSprite; tap NextFrameBtn; tap CloseBtn; until state Terrace");
    Play("expect pref ArPhotograph has \"<FrameIndex>1</FrameIndex>\"");
}

// With the frames' strip up, its ring follows the frame that the button puts on.
TEST_F(CameraWindow, TheFramesStripRingsTheFrameTheButtonPutsOn) {
    NewGame();
    Play("set pref ARPhotoGuide 1; tap ARBtn; until window 3104; tap FrameBtn; until visible StripPanel");
    const auto window = Window();
    const ActionScrollView& strip = *window->ScrollView;
    EXPECT_EQ(strip.Focus, 0);
    Play("tap NextFrameBtn; tap NextFrameBtn");
    EXPECT_EQ(strip.Focus, 2);
    EXPECT_EQ(strip.SelectMask->Parent(), &strip.ActionLists[2]->Object());
    // The poses' strip keeps its ring on the pose.
    Play("tap \"好了\"; tap ActionBtn; until visible StripPanel; tap NextFrameBtn");
    EXPECT_EQ(strip.Focus, 0);
}

// The shutter and the close button touched together: the photo that was taken still reaches the gallery, though the
// camera closed while it was being written.
TEST_F(CameraWindow, APhotoTakenAsTheCameraClosesReachesTheGallery) {
    NewGame();
    Play("set pref ARPhotoGuide 1; tap ARBtn; until window 3104; hold CloseBtn ShootBtn; release; until state Terrace");
    Play("expect native sendRefreshPhotoBroadcast");
}

}  // namespace
}  // namespace tuvo
