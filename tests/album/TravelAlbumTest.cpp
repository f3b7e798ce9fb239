#include <cmath>

#include <filesystem>

#include "album/travel/Pageturn.h"
#include "album/travel/PhotoStudio.h"
#include "album/travel/TravelPanel.h"
#include "album/travel/TravelState.h"
#include "album/travel/TravelWindow.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/addons/AddOnItem.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "net/ServiceTime.h"
#include "net/services/pastimes/TravelService.h"
#include "pet/CharacterData.h"
#include "pet/OwnPet.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

int WornTie() {
    const auto item = Pet().TuvoSlotController->ShownItem(WardrobeItemCategory::Tie);
    return item && item->AddOn ? item->AddOn->Id() : 0;
}

class TravelAlbumTest : public GameFixture {
protected:
    // The travel window over the scene, entered by the terrace's button.
    TravelWindow& Enter() {
        NewGame();
        Play("tap TravelBtnObj; until window 4000");
        return *WindowManager::GetWindow(WindowType::TravelWindow).As<TravelWindow>();
    }
    // The same, with the album open on its first page.
    TravelWindow& EnterAlbum() {
        TravelWindow& window = Enter();
        Play("tap PhotoBtn; wait 0.5; expect text \"1/33\"");
        return window;
    }
    static TravelPanel& Album(TravelWindow& window) { return *window.tPanel; }
    static std::string Text(const Ref<Label>& label) { return label->Text(); }
};

// A claim that the server granted while its answer was lost is paid once when the game settles it, as at a start: the
// claim asked again under its name is granted to it alone.
TEST_F(TravelAlbumTest, ARewardGrantedWhoseAnswerWasLostIsPaidOnceWhenSettled) {
    Enter();
    for (int outing = 0; outing < 5; ++outing) {
        if (outing > 0) Play("tap AlbumClose");
        Play("tap TravelBtn; until visible Detail within 12; tap Detail/CloseContainer; until not visible Detail");
    }
    LoseAnswersTo("delivery/reward");
    Play("tap \"点击领取\"; wait 2; expect coins = 1000");
    HttpLite::SetClient(HttpProc::Fetch);
    ASSERT_EQ(KeyValueStore::Instance().GetInt(TravelService::ClaimedRewardKey), 5);
    TravelService& travel = *Main::Instance->GameNetwork->TravelService;
    travel.SettleClaimedReward();
    Play("until coins = 1500; wait 1");
    EXPECT_FALSE(KeyValueStore::Instance().HasKey(TravelService::ClaimedRewardKey));
    travel.SettleClaimedReward();
    Play("wait 1; expect coins = 1500");
}

TEST_F(TravelAlbumTest, TheEnergyShowsAsOwnedOrAsTheWaitForTheNextFreeEnergy) {
    TravelWindow& window = Enter();
    TravelManager& travel = TravelManager::Instance();
    travel.SetEnergy(3);
    EXPECT_EQ(Text(window.EnergyLabel), "拥有3");

    travel.SetAddEnergyTime(std::to_string(ServiceTime::CurUnixTime() - 100));
    travel.SetEnergy(0);
    EXPECT_EQ(Text(window.EnergyLabel), "23:58:21");
    Wait(1.05);
    EXPECT_EQ(Text(window.EnergyLabel), "23:58:20");
    travel.SetEnergy(2);
    EXPECT_EQ(Text(window.EnergyLabel), "拥有2");
    Wait(2);
    EXPECT_EQ(Text(window.EnergyLabel), "拥有2");

    // At the end of the wait the game asks the server again, also when the end came while the game was away.
    travel.SetAddEnergyTime(std::to_string(ServiceTime::CurUnixTime() - 86'398));
    travel.SetEnergy(0);
    EXPECT_EQ(Text(window.EnergyLabel), "00:00:03");
    Play("forget; wait 1.05; expect not request delivery/init_data; wait 2; expect request delivery/init_data");
    travel.SetAddEnergyTime(std::to_string(ServiceTime::CurUnixTime() - 3600));
    travel.SetEnergy(0);
    Play("away 2h; wait 1.05");
    EXPECT_EQ(Text(window.EnergyLabel), "21:00:00");
    Play("forget; away 21h; wait 1.05; expect request delivery/init_data");
    EXPECT_EQ(TravelWindow::TimeText(3599), "00:59:59");
    EXPECT_EQ(TravelWindow::CoolText(299), "04:59");
}

TEST_F(TravelAlbumTest, AnOutingEndsOnItsNewPhotoAndTheButtonsWaitForIt) {
    TravelWindow& window = Enter();
    Play("tap TravelBtn; wait 1");
    EXPECT_TRUE(window.isTraveling);
    EXPECT_EQ(WornTie(), UserManager::Role::Two == Main::Instance->UserManager->GetUserRole() ? 9101249 : 9101248);
    // Pressing again, the album or the close button during the outing changes nothing.
    window.TravelBtnClick();
    window.PhotoBtnClick();
    window.CloseBtnClick();
    Play("wait 0.1");
    EXPECT_FALSE(Album(window).Object().ActiveSelf());
    EXPECT_TRUE(GameStateManager::Instance().CurrentState == GameStateManager::Instance().TravelState);
    EXPECT_EQ(TravelManager::Instance().Energy(), 4);

    Play("until visible Detail within 12");
    const int photo = TravelState::PhotoIdOf(TravelManager::Instance().GetPhotoList().back().photo_id.value_or(""));
    EXPECT_FALSE(window.isTraveling);
    EXPECT_EQ(Text(Album(window).lab_content), TravelManager::Instance().data.PhotoRow(photo)->Name);
    EXPECT_EQ(Album(window).graphicPanel->Alpha(), 1);
    EXPECT_NE(WornTie(), 9101248);
    EXPECT_NE(WornTie(), 9101249);
    // The detail is of a photo on the page shown.
    EXPECT_THAT(Album(window).photoIDs, testing::Contains(photo));
}

// The photo may come back in a frame whose one action has already been taken; it waits for its turn.
TEST_F(TravelAlbumTest, APhotoThatComesBackInABusyFrameStillEndsTheOuting) {
    TravelWindow& window = Enter();
    Play("server silent; tap TravelBtn; wait 1");
    ASSERT_TRUE(window.isTraveling);
    GameStateManager::Instance().FireAction(GameAction::None);
    TravelManager::Instance().TravelCallback(true, Cmd::PhotoInfo{"105"});
    Play("until visible Detail within 12; expect not window 3301");
    EXPECT_EQ(Text(Album(window).lab_content), "朵瓦奇去湖边钓鱼");
    Play("server up");
}

// A photo that comes back after the outing has ended on the album opens while the tip that the outing failed is up,
// in place of the tip; once the player has read the tip, it only joins the album.
TEST_F(TravelAlbumTest, APhotoThatComesBackLateOpensInPlaceOfTheFailure) {
    TravelWindow& window = Enter();
    Play("server silent; tap TravelBtn; until text \"网络异常，郊游失败了！\" within 12; server up");
    Play("until visible Detail within 5; expect not window 3301");
    const int photo = TravelState::PhotoIdOf(TravelManager::Instance().GetPhotoList().back().photo_id.value_or(""));
    EXPECT_EQ(Text(Album(window).lab_content), TravelManager::Instance().data.PhotoRow(photo)->Name);
    EXPECT_EQ(Album(window).graphicPanel->Alpha(), 1);
    EXPECT_EQ(TravelManager::Instance().Energy(), 4);

    Play("wait 1; tap Detail/CloseContainer; until not visible Detail; tap AlbumClose; wait 1");
    Play("server silent; tap TravelBtn; until text \"网络异常，郊游失败了！\" within 12; tap OkBtn; server up; wait 3");
    EXPECT_FALSE(Album(window).detailPanel->ActiveSelf());
    EXPECT_EQ(TravelManager::Instance().GetPhotoList().size(), 2u);
    EXPECT_EQ(TravelManager::Instance().Energy(), 3);
}

// Photos that come while the album is open, or while it is closed, are counted on it as it shows.
TEST_F(TravelAlbumTest, APhotoThatComesBackAfterTheFailureWasReadIsCountedOnTheOpenAlbum) {
    TravelWindow& window = Enter();
    Play("server silent; tap TravelBtn; until text \"网络异常，郊游失败了！\" within 12; tap OkBtn; wait 0.5");
    Play("expect text \"再搜集5张照片可获得\"; server up; until text \"再搜集4张照片可获得\" within 3");
    // Photos the server's data brings while the album is closed are there when it opens again.
    Play("tap AlbumClose; wait 0.5");
    std::vector<Cmd::PhotoInfo> photos = TravelManager::Instance().GetPhotoList();
    photos.push_back(Cmd::PhotoInfo{"102"});
    TravelManager::Instance().SetDataList(photos, 220);
    Play("tap PhotoBtn; wait 0.5; expect text \"再搜集3张照片可获得\"");
    EXPECT_FALSE(Album(window).detailPanel->ActiveSelf());
}

TEST_F(TravelAlbumTest, TheWaitForFreeEnergyEndingBehindTheWayInLetsTheWayInEnd) {
    Enter();
    TravelManager& travel = TravelManager::Instance();
    travel.SetAddEnergyTime(std::to_string(ServiceTime::CurUnixTime() - 86'397));
    travel.SetEnergy(0);
    Play("expect text \"00:00:04\"; tap CloseBtn; until state Terrace");
    // The way in waits for the server while the closed window's wait runs out and asks it too.
    Play("server silent delivery/init_data; tap TravelBtnObj; wait 6; server up");
    Play("until window 4000 within 5; expect state TravelState");
}

TEST_F(TravelAlbumTest, AnOutingPressedAsAnotherFingerClosesTheWindowDoesNotSetOff) {
    Enter();
    Play("forget; hold CloseBtn TravelBtn; release; until state Terrace; wait 12");
    Play("expect not request delivery/travel; tap TravelBtnObj; until window 4000; expect text \"拥有5\"");
}

TEST_F(TravelAlbumTest, LeavingDuringAnOutingPutsThePetAndTheControlsBack) {
    TravelWindow& window = Enter();
    Play("tap TravelBtn; wait 9.5");
    ASSERT_TRUE(window.isTraveling);
    EXPECT_NE(Pet().Data()->Shadow->LocalPosition().x, 0);
    // Only code sends the travel state back during an outing; the window's own close button waits for its end.
    GameStateManager::Instance().FireAction(GameAction::BackButton);
    Play("until state Terrace");
    EXPECT_FALSE(window.isTraveling);
    EXPECT_EQ(Pet().Data()->Shadow->LocalPosition().x, 0);
    EXPECT_NE(WornTie(), 9101248);
    EXPECT_NE(WornTie(), 9101249);
    Play("tap TravelBtnObj; until window 4000; expect visible TravelBtn; expect touchable PetHead");
    const auto again = WindowManager::GetWindow(WindowType::TravelWindow).As<TravelWindow>();
    EXPECT_EQ(again->BottomPanel->LocalPosition().y, 0);
    EXPECT_FALSE(again->isTraveling);
}

TEST_F(TravelAlbumTest, AnAdvertisementAndTheGiftPackGiveEnergyAndARewardNotYetEarnedIsOnlyShown) {
    Enter();
    Play("expect text \"拥有5\"; expect text \"免费能量\"; tap AdsBtn; include steps/watch-ad.play");
    Play("expect text \"拥有6\"; wait 1.1; expect text \"04:59\"; until request delivery/add_energy");
    EXPECT_EQ(TravelManager::Instance().data.needAddEnergy, 0);
    EXPECT_EQ(TravelManager::Instance().Energy(), 6);

    Play("tap EnergyPlus; until window GiftWindow; tap BuyBtn; include steps/pay.play; expect text \"拥有26\"");

    // Short of the first five photos the reward is shown for what it will be, and nothing is paid.
    Play("until not window GiftWindow; tap PhotoBtn; wait 0.5; tap RewardBar; until window 3804");
    Play("expect text \"可以获得\"; expect coins = 1000");
}

TEST_F(TravelAlbumTest, EnergyWaitingFromAnEarlierRunGoesToTheServerOnEntry) {
    NewGame();
    KeyValueStore::Instance().SetInt(TravelData::AddEnergyKey, 4);
    TravelManager::Instance().data.LoadTableData();
    Play("tap TravelBtnObj; until window 4000; until request delivery/add_energy; wait 0.5; expect text \"拥有9\"");
    EXPECT_EQ(TravelManager::Instance().data.needAddEnergy, 0);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(TravelData::AddEnergyKey), 0);
}

TEST_F(TravelAlbumTest, TheGiftBoxByThePathOpensForAnAdvertisement) {
    Enter();
    Play("tap BoxClosed; include steps/watch-ad.play; until window 3806; expect visible BoxOpened");
}

TEST_F(TravelAlbumTest, APhotoThatNoPageHoldsLeavesTheAlbumOnItsPage) {
    TravelWindow& window = Enter();
    Play("tap PhotoBtn; wait 0.5");
    Album(window).Jump(424242);
    Play("wait 0.5");
    EXPECT_EQ(Album(window).graphicPanel->Alpha(), 1);
    EXPECT_FALSE(Album(window).detailPanel->ActiveSelf());
    Play("expect text \"1/33\"; expect touchable AlbumClose");
}

TEST_F(TravelAlbumTest, APageTurnsOncePerDragAndTheRestOfThatDragIsIgnored) {
    TravelWindow& window = EnterAlbum();
    Pageturn& curl = *Album(window).pageTurn;
    // Quick presses start one turn.
    Play("tap NextBtn; tap NextBtn; wait 2; expect text \"2/33\"");
    EXPECT_EQ(curl.turnProcedure, Pageturn::TurnProcedure::Over);
    EXPECT_FALSE(curl.mesh->Materials.at(0)->GetTexture("_MainTex")) << "the turned page's picture is let go";

    // Dragged far enough, the turn ends under the finger, and moving on turns nothing more.
    Play("press 560,640; move 200,640 1.5");
    EXPECT_EQ(curl.turnProcedure, Pageturn::TurnProcedure::Over);
    Play("move 60,640 0.6; move 500,640 0.6; wait 0.3");
    EXPECT_FALSE(curl._current_page->ActiveSelf());
    Play("release; wait 1; expect text \"3/33\"");

    // A drag that never moves more than a couple of pixels a frame turns nothing.
    Play("press 400,640; move 380,640 1; release; wait 1; expect text \"3/33\"");
    // Rightwards, the page before comes back.
    Play("press 100,640; move 400,640 0.6; release; wait 2; expect text \"2/33\"");

    // Nothing turns under the detail page or the chooser.
    Play("tap ChooseBtn; press 560,640; move 200,640 1; release; wait 1");
    EXPECT_FALSE(curl._current_page->ActiveSelf());
    Play("tap Kind3; expect text \"10/33\"");

    // Nor under a window over the album; a turn that one cuts short finishes by itself.
    Play("back; until window 3300; press 560,640; move 200,640 1; release; wait 1; expect text \"10/33\"");
    Play("tap CancelBtn; press 560,640; move 470,640 0.45; back; release; until text \"11/33\" within 3");
}

TEST_F(TravelAlbumTest, AnAnimalChosenOrAPhotoWonWhileAPageTurnsBackIsThePageThatStays) {
    TravelWindow& window = EnterAlbum();
    const Pageturn& curl = *Album(window).pageTurn;
    // The chooser stops a turn back halfway; the animal chosen is the page that stays.
    Play("tap PreviousBtn; wait 0.1; tap ChooseBtn; tap Kind3; wait 3; expect text \"10/33\"");
    EXPECT_FALSE(curl._current_page->ActiveSelf());
    // A turn back left halfway as the album closes, then an outing whose photo opens the album on its page.
    Play("tap PreviousBtn; wait 0.1; tap AlbumClose; tap TravelBtn; until visible Detail within 12");
    const std::string page = Text(Album(window).label_pageInfo);
    Play("wait 1; tap Detail/CloseContainer; until not visible Detail; wait 3");
    EXPECT_EQ(Text(Album(window).label_pageInfo), page);
    EXPECT_FALSE(curl._current_page->ActiveSelf());
}

TEST_F(TravelAlbumTest, ADragThatComesBackEndsOnThePageItBegan) {
    TravelWindow& window = EnterAlbum();
    const Pageturn& curl = *Album(window).pageTurn;
    // Brought back under the finger, the page lies down again on the page it came from.
    Play("press 560,640; move 470,640 0.3");
    EXPECT_TRUE(curl._current_page->ActiveSelf());
    Play("move 560,640 0.5; wait 0.2");
    EXPECT_FALSE(curl._current_page->ActiveSelf());
    Play("release; wait 2; expect text \"1/33\"");
    // Let go while it comes back, it finishes coming back by itself.
    Play("press 560,640; move 470,640 0.3; move 520,640 0.2; release; wait 2; expect text \"1/33\"");
    EXPECT_EQ(curl.turnProcedure, Pageturn::TurnProcedure::Over);
    EXPECT_FALSE(curl._current_page->ActiveSelf());
    // Let go half way over, it finishes the turn.
    Play("press 560,640; move 500,640 0.2; release; wait 2; expect text \"2/33\"");
}

TEST_F(TravelAlbumTest, ATurningPageShowsThatPageAfterTheWindowIsResized) {
    TravelWindow& window = EnterAlbum();
    Pageturn& curl = *Album(window).pageTurn;
    const glm::ivec2 before(Device::ScreenSize());
    struct SizeBack {
        glm::ivec2 size;
        ~SizeBack() { std::tie(Device::ScreenWidth, Device::ScreenHeight) = std::pair(size.x, size.y); }
    } sizeBack{before};
    // The window grows to twice its height after the album opened.
    Device::ScreenWidth = before.x * 2;
    Device::ScreenHeight = before.y * 2;
    Play("wait 0.2");
    const std::shared_ptr<Texture> screen = Capture::Screen();
    ASSERT_TRUE(screen);
    const Vec2 size = Vec2(600, 880) * 2.0f;
    const Vec3 middle = curl.renderCamera->WorldToScreen(curl.Object().Position());
    const glm::ivec2 corner(glm::round(Vec2(middle.x - size.x / 2, screen->Height() - middle.y - size.y / 2)));
    const auto front = [&] { return curl.mesh->Materials.at(0)->GetTexture("_MainTex"); };

    // The picture on the page that stands up is the page as the screen showed it, at the screen's new size.
    Play("press 560,640; move 470,640 0.45");
    std::shared_ptr<Texture> picture = front();
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->Width(), size.x, 1);
    EXPECT_NEAR(picture->Height(), size.y, 1);
    float difference = 0;
    int samples = 0;
    for (int y = 0; y < picture->Height(); y += 16) {
        for (int x = 0; x < picture->Width(); x += 16) {
            const Color a = picture->Pixel(x, y), b = screen->Pixel(corner.x + x, corner.y + y);
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            ++samples;
        }
    }
    EXPECT_LT(difference / samples, 0.05f);
    Play("release; until text \"2/33\" within 3; wait 0.5");

    // So is the page before, which comes back over it.
    Play("press 100,640; move 250,640 0.3");
    picture = front();
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->Width(), size.x, 1);
    EXPECT_NEAR(picture->Height(), size.y, 1);
    Play("release; until text \"1/33\" within 3");
}

// A plan kept from an earlier run, written before the album first opens: each frame stands on its page's layout and
// leans as the record says, and the photos of a kind follow on across its three pages.
TEST_F(TravelAlbumTest, TheAlbumLaysOutItsPagesByTheStoredPlan) {
    NewGame();
    const PhotoCompose& templates = TravelManager::Instance().GetPhotoCompose();
    const int last = static_cast<int>(templates.list.size()) - 1;
    ASSERT_GE(last, 1);
    // The first kind 6, 7, 7; every other kind 7, 7, 6.
    std::string orders = "2";
    for (int kind = 1; kind < 11; ++kind) orders += ",0";
    std::string pages;
    for (int page = 0; page < 33; ++page) {
        const bool six = page == 0 || (page > 2 && page % 3 == 2);
        std::string tilts;
        for (int k = 0; k < (six ? 6 : 7); ++k) tilts += Format("{}{:.2f}", k ? "," : "", 0.25f * k - 1);
        pages += Format("{}{{\"index\":{},\"zAxisLst\":\"{}\"}}", page ? "," : "", six ? last : page % last, tilts);
    }
    KeyValueStore::Instance().SetString("photoPageOrder", orders);
    KeyValueStore::Instance().SetString("PhotoCompose", "{\"Data\":[" + pages + "]}");

    Play("tap TravelBtnObj; until window 4000");
    TravelWindow& window = *WindowManager::GetWindow(WindowType::TravelWindow).As<TravelWindow>();
    TravelPanel& album = Album(window);
    Play("tap PhotoBtn; wait 0.5; expect text \"1/33\"");
    EXPECT_EQ(album.plan.pagesNumLst[0], 6);
    EXPECT_EQ(album.plan.pagesNumLst[4], 7);
    const TravelData::PhotoKinds& kinds = TravelManager::Instance().GetAllPhotoData();
    const struct {
        int Page, Template, Photos, FirstRow;
    } cases[] = {{0, last, 6, 0}, {1, 1 % last, 7, 6}, {2, 2 % last, 7, 13}, {5, last, 6, 14}};
    for (const auto& [page, layout, photos, row] : cases) {
        album.Load(page);
        const std::vector<PhotoItem>& slots = templates.list.at(layout).list;
        ASSERT_EQ(album.photoIDs.size(), static_cast<size_t>(photos)) << page;
        for (int k = 0; k < photos; ++k) {
            const Ref<SceneObject>& frame = album.itemIDs.at(k);
            EXPECT_EQ(frame->LocalPosition(), slots.at(k).localPosition) << page << " " << k;
            EXPECT_NEAR(std::remainder(frame->LocalEuler().z - (0.25f * k - 1), 360.0f), 0, 1e-3f) << page << " " << k;
        }
        EXPECT_EQ(album.photoIDs.front(), kinds.at(page / 3).second.at(row)->ID) << page;
        EXPECT_EQ(album.itemIDs.size() > 6 && album.itemIDs.at(6)->ActiveSelf(), photos == 7) << page;
    }
    EXPECT_EQ(KeyValueStore::Instance().GetString("photoPageOrder"), orders);
}

TEST_F(TravelAlbumTest, TheBookWrapsAroundAndEachPageShowsItsOwnFramesAndTheRewardGlowsWhenDue) {
    TravelWindow& window = Enter();
    TravelPanel& album = Album(window);
    Play("tap PhotoBtn; wait 0.5; expect text \"1/33\"; tap PreviousBtn; wait 2; expect text \"33/33\"");
    Play("tap NextBtn; wait 2; expect text \"1/33\"");
    Play("tap ChooseBtn; tap Kind3; expect text \"10/33\"; expect not visible Kind3");
    EXPECT_EQ(album.currentIndex, 9);
    EXPECT_EQ(TravelPanel::func & TravelPanel::func2, 0);

    // A page of six: the seventh frame is away. A photo not yet brought back shows its caption only and ignores
    // presses.
    const auto six = std::ranges::find(album.plan.pagesNumLst, 6);
    ASSERT_NE(six, album.plan.pagesNumLst.end());
    album.Load(static_cast<int>(six - album.plan.pagesNumLst.begin()));
    EXPECT_FALSE(album.itemIDs.at(6)->ActiveSelf());
    ASSERT_EQ(album.photoIDs.size(), 6u);
    const Ref<SceneObject> frame = album.itemIDs.at(0);
    EXPECT_EQ(frame->Find("Label")->Get<Label>()->Text(),
              TravelManager::Instance().data.PhotoRow(album.photoIDs.at(0))->Name);
    EXPECT_FALSE(frame->Find("img_content")->ActiveSelf());
    EXPECT_FALSE(frame->Find("img_bg")->Get<Widget>()->Touchable());

    EXPECT_EQ(Text(album.label_rewardInfo), "再搜集5张照片可获得");
    EXPECT_FALSE(album.effect_3006 && album.effect_3006->ActiveSelf());
    std::vector<Cmd::PhotoInfo> five;
    for (int k = 0; k < 5; ++k) five.push_back({.photo_id = std::to_string(album.photoIDs.at(k))});
    TravelManager::Instance().SetDataList(five, 220);
    album.Load(-2);
    EXPECT_EQ(Text(album.label_rewardInfo), "点击领取");
    EXPECT_EQ(album.sld_reward->FillAmount, 1);
    ASSERT_TRUE(album.effect_3006);
    EXPECT_TRUE(album.effect_3006->ActiveSelf());
    EXPECT_TRUE(frame->Find("img_content")->ActiveSelf());
    EXPECT_TRUE(frame->Find("img_bg")->Get<Widget>()->Touchable());
}

TEST_F(TravelAlbumTest, WithEveryRewardTakenTheBarSaysSoAndAsksForNothingMore) {
    TravelWindow& window = EnterAlbum();
    TravelPanel& album = Album(window);
    std::vector<Cmd::PhotoInfo> all;
    for (const auto& [kind, rows] : TravelManager::Instance().GetAllPhotoData())
        for (const TravelPhotoTable* row : rows) all.push_back({.photo_id = std::to_string(row->ID)});
    ASSERT_EQ(all.size(), 220u);
    TravelManager::Instance().SetDataList(all, 220);
    TravelManager::Instance().SetCurrentRewardID(220);
    album.Load(-2);
    EXPECT_EQ(Text(album.label_rewardInfo), "奖励已全部领取");
    EXPECT_EQ(album.sld_reward->FillAmount, 1);
    EXPECT_FALSE(album.effect_3006 && album.effect_3006->ActiveSelf());
    const int coins = Main::Instance->UserManager->GetCoin();
    Play("forget; tap \"奖励已全部领取\"; wait 1; expect not request delivery/reward; expect not window 3804");
    EXPECT_EQ(Main::Instance->UserManager->GetCoin(), coins);
}

TEST_F(TravelAlbumTest, APhotoIsTakenOnceAndKeptAndTheStudioLetsEachFriendGo) {
    NewGame();
    const std::string kept = PhotoAlbumAssetManager::GetAssetPath("4") + "/405.png";
    ASSERT_TRUE(PhotoStudio::Take(4, 404, PhotoAlbumAssetManager::GetAssetPath("4") + "/404.png"));
    const size_t friends = Scenes::FindAll<Animator>().size();
    // Several photos of a page are taken in one frame; none may show the friend of the one before.
    const auto picture = PhotoStudio::Take(10, 1005, PhotoAlbumAssetManager::GetAssetPath("10") + "/1005.png");
    EXPECT_EQ(Scenes::FindAll<Animator>().size(), friends);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vec2(PhotoStudio::Width, PhotoStudio::Height));

    const auto& pictures = PhotoAlbumAssetManager::Instance().GetPhotosByAnimalID("4", {405});
    ASSERT_TRUE(pictures.contains(405));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(Texture::LoadFile(kept)->Size(), pictures.at(405)->Size());
}

TEST(PageturnShapes, TheBendStartsFlatAndTheTableReachesItsLastShapeEarly) {
    const auto table = Pageturn::_dataWarmup(600);
    EXPECT_FLOAT_EQ(table[0].theta, std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(table[100].Ay, -300.125f);
    for (const Vec3& point : {Vec3(0, 0, 0), Vec3(300, 440, 0), Vec3(600, 880, 0)}) {
        const Vec3 flat = Pageturn::CaculatePointInCone(point, table[0].theta, table[0].Ay);
        EXPECT_NEAR(flat.x, point.x, 1e-2f);
        EXPECT_NEAR(flat.y, point.y, 1e-2f);
        EXPECT_NEAR(flat.z, 0, 1e-3f);
    }
    // The spine stays where it is; the far edge comes towards the eye.
    const Vec3 spine = Pageturn::CaculatePointInCone({0, 500, 0}, table[50].theta, table[50].Ay);
    EXPECT_NEAR(spine.x, 0, 1e-3f);
    EXPECT_NEAR(spine.y, 500, 1e-2f);
    EXPECT_LT(Pageturn::CaculatePointInCone({600, 500, 0}, table[50].theta, table[50].Ay).z, 0);

    const std::map<float, int> entries{{0, 0}, {1, 2}, {16, 40}, {39.9f, 99}, {40, 100}, {73, 100}};
    for (const auto& [progress, entry] : entries) EXPECT_EQ(Pageturn::EntryAt(table, progress), entry) << progress;

    // Two cells a side: eight triangles, the back wound the other way.
    const auto parts = Pageturn::GridTriangles(2);
    ASSERT_EQ(parts[0].size(), 24u);
    EXPECT_EQ((std::vector<std::uint16_t>(parts[0].begin(), parts[0].begin() + 6)),
              (std::vector<std::uint16_t>{0, 3, 1, 1, 3, 4}));
    EXPECT_EQ((std::vector<std::uint16_t>(parts[1].begin(), parts[1].begin() + 6)),
              (std::vector<std::uint16_t>{0, 1, 3, 1, 4, 3}));
    // Swung half way over, the far edge stands over the spine.
    EXPECT_NEAR(Pageturn::Swing({600, 0, 0}, 90, {300, 440}, 2400).x, 300 - 300 * 2400 / (2400 - 600.0f), 1e-2f);
}

TEST(AlbumJump, APhotoIsFoundOnThePageAndFrameOfItsPlace) {
    std::vector<TravelPhotoTable> rows(20);
    TravelData::PhotoRows kind;
    for (int i = 0; i < 20; ++i) {
        rows[i].ID = 401 + i;
        kind.push_back(&rows[i]);
    }
    AlbumPagePlan plan;
    plan.pagesNumLst = {6, 7, 7, 7, 7, 6};
    plan.pagesNumLst.insert(plan.pagesNumLst.end(), {7, 7, 6});
    EXPECT_EQ(TravelPanel::FindPhoto(kind, 2, plan, 409), (std::pair{7, 1}));
    EXPECT_EQ(TravelPanel::FindPhoto(kind, 2, plan, 401), (std::pair{6, 0}));
    EXPECT_EQ(TravelPanel::FindPhoto(kind, 2, plan, 420), (std::pair{8, 5}));
    EXPECT_EQ(TravelPanel::FindPhoto(kind, 2, plan, 999), std::nullopt);
}

}  // namespace
}  // namespace tuvo
