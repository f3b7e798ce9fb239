/*
 * Runs farm messages through the whole game, from the server's reply to the crops, the coins, the
 * stored list and the mail window. Deliver has the service fetch prepared messages; the cases then
 * read the own lands and the stored list directly, and the screen, coins and preferences through
 * Play scripts. A message names a crop by land and sowing time, so SownText makes it fit the crop
 * that stands there, while a time such as "1" makes it miss. Start has to come first, and whether
 * Enter follows decides if a stolen crop is harvested at once or waits for the owner.
 */
#include <chrono>

#include "framework/UserPrefs.h"
#include "onlinefarm/FarmMsgWindow.h"
#include "onlinefarm/OnlineFarmFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

using Cmd::FarmOpType;

class MessagesTest : public OnlineFarmFixture {
protected:
    // Two messages that agree in everything count as one message handed out twice. Cases that need
    // several therefore vary the kind, the time or the visitor.
    static Cmd::FarmMsgItemInfo Message(FarmOpType op, std::vector<Cmd::LandInfo> lands,
                                        std::string time = "1900000000", int visitor = 77) {
        return {.userinfo = Cmd::FarmUserInfo{.visitId = visitor, .name = "小熊", .exp = "300"},
                .time = std::move(time),
                .opType = op,
                .lands = std::move(lands)};
    }
    // The wait gives the reply time to arrive and be applied. Afterwards the empty reply is put
    // back, so that a later fetch does not bring the same messages again.
    void Deliver(std::vector<Cmd::FarmMsgItemInfo> messages) {
        Prepare("farm_sms", Cmd::FarmMessageInfo{.status = Cmd::Status::MESSAGE, .lists = std::move(messages)});
        Service().GetFarmMessage();
        Wait(0.3);
        Prepare("farm_sms", Cmd::FarmMessageInfo{.status = Cmd::Status::MESSAGE});
    }
    // The land must still have its crop, so the text has to be taken before a message harvests it.
    static std::string SownText(int place) { return FarmService::TimeText(Own(place).Crops->SowTime); }
    static const std::vector<std::shared_ptr<FarmMessageEntity>>& Stored() { return Farm().Message->List(); }
};

TEST_F(MessagesTest, AStealOnTheSameCropHarvestsItForTheRest) {
    Start();
    // Four minutes to ripen makes wheat sown ten minutes ago ripe, and the gain of 20 fixes the
    // coins expected below.
    Play(Format("set row 30003 {0} Needtime 4; set row 30003 {0} Gain 20", Wheat));
    Enter();
    Sow(3, Wheat, 10);
    Sow(4, Wheat, 10);
    Window().UpdateViews();
    Play("set coins 100");
    // Land 3 is named with its real sowing time. Land 4 is named with another one, as if the
    // stolen crop had since given way to a new one.
    Deliver({Message(FarmOpType::steal, {CropLand(3, Wheat, SownText(3)), CropLand(4, Wheat, "1")})});
    // One steal leaves 19 of the gain of 20, so 100 coins become 119. Had land 4 been harvested as
    // well, there would be more.
    Play("expect text \"欸！好像有人偷我的菜！\"; wait 1.5; expect coins = 119");
    EXPECT_FALSE(Own(3).Crops);
    EXPECT_TRUE(Own(4).Crops) << "replanted since";
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_TRUE(Window().IsMsgEffectShown());
    Play("expect pref FarmMessage.MessageEntity has \"<OpType>3</OpType>\"");
}

TEST_F(MessagesTest, AHelpWhileTheFarmIsOnShowTreatsTheCropAndSaysSo) {
    Start();
    Enter();
    const std::tuple<FarmOpType, CropBuff, const char*> helps[] = {
        {FarmOpType::helpWater, CropBuff::Thirsty, "我的天，好像有人帮我浇水了？"},
        {FarmOpType::helpKillInsects, CropBuff::Insects, "我的天，好像有人帮我除虫了？"},
    };
    for (const auto& [op, trouble, tip] : helps) {
        // Land 0 is sown afresh in each round, so the second help finds its own trouble and does
        // not lean on the first. The views are updated before the message comes, as the crop was
        // put in behind their back.
        Sow(0, Wheat, 1, {trouble});
        Window().UpdateViews();
        Deliver({Message(op, {CropLand(0, Wheat, SownText(0))})});
        Play(Format("expect text \"{}\"", tip));
        EXPECT_FALSE(Own(0).Crops->IsSick()) << tip;
    }
}

TEST_F(MessagesTest, MessagesWithNobodyLookingAreStillAppliedAndPaid) {
    Start();
    Play(Format("set row 30003 {0} Needtime 4; set row 30003 {0} Gain 20; set coins 100", Wheat));
    Sow(0, Wheat, 10);
    Sow(1, Wheat, 10, {CropBuff::Thirsty});
    // The farm has not been entered, so there is no view to play a harvest or a tip; the messages
    // must reach the model all the same.
    Deliver({Message(FarmOpType::steal, {CropLand(0, Wheat, SownText(0))}),
             Message(FarmOpType::helpWater, {CropLand(1, Wheat, SownText(1))})});
    ASSERT_EQ(Stored().size(), 2u);
    ASSERT_TRUE(Own(0).Crops) << "the owner takes it in himself";
    // The theft is only counted on the crop, which stays on the land to be harvested later.
    EXPECT_EQ(Own(0).Crops->StolenTimes, 1);
    EXPECT_FALSE(Own(1).Crops->IsSick());
    Play("expect coins = 105");
    // The stolen crop pays the rest when the owner comes.
    Enter();
    // Of the gain of 20 one part is stolen, so the harvest brings 19: the 105 coins from before
    // become 124.
    Play(Format("tap {0}; wait 1.5; expect coins = 124", At(0)));
}

// The server hands a message out again for a while, in case its answer was lost: it is applied and listed once, and the
// button does not glow for it again once it has been read.
TEST_F(MessagesTest, AMessageHandedOutAgainIsTakenOnce) {
    Start();
    Play(Format("set row 30003 {0} Needtime 4; set row 30003 {0} Gain 20", Wheat));
    Sow(0, Wheat, 10);
    // The very same message is delivered twice, first with the farm closed and then with it on
    // show.
    const auto steal = Message(FarmOpType::steal, {CropLand(0, Wheat, SownText(0))});
    Deliver({steal});
    Enter();
    // Opening the window marks the message as read, which puts out the glow. The second delivery
    // must not light it again.
    Play("tap MsgBtn; until window 3011; wait 0.5; tap CloseBtn; wait 0.5");
    EXPECT_FALSE(Window().IsMsgEffectShown());
    Deliver({steal});
    ASSERT_EQ(Stored().size(), 1u);
    // Taken a second time, the steal would raise the count to 2, or harvest the crop now that the
    // farm is on show.
    EXPECT_EQ(Own(0).Crops->StolenTimes, 1);
    EXPECT_FALSE(Window().IsMsgEffectShown());
}

TEST_F(MessagesTest, DuringAVisitMessagesTouchOnlyTheOwnLands) {
    Start();
    Play(Format("set row 30003 {0} Needtime 4; set row 30003 {0} Gain 20", Wheat));
    Enter();
    Sow(2, Wheat, 10);
    const std::string sown = SownText(2);
    // The neighbour has corn on the same place where the player has wheat, so a message applied to
    // the wrong farm would show in the seed as well as in the count.
    Prepare("farm_visit", Neighbour(5, {CropLand(2, Corn, Ago(55))}));
    Play("tap VisitBtn; until text \"的农场\" within 3");
    Deliver({Message(FarmOpType::steal, {CropLand(2, Wheat, sown)})});
    // The visited lands are there only once the visit has loaded, which is why the script above
    // waits for the farm's title.
    const Land& visited = *(*Service().VisitLands)[2];
    ASSERT_TRUE(visited.Crops);
    EXPECT_EQ(visited.Crops->Table.Id, Corn);
    EXPECT_EQ(visited.Crops->StolenTimes, 0);
    // Although the farm window is open, the own crop is only counted as stolen from and not
    // harvested, because the window shows somebody else's land.
    EXPECT_EQ(Own(2).Crops->StolenTimes, 1);
    EXPECT_EQ(ViewOf(2).CropPicture(), "corn_young") << "the view still shows the visited land";
    // Closing here ends the visit and brings back the own lands, and the view then catches up with
    // the theft.
    Play("tap CloseBtn; wait 0.5");
    EXPECT_EQ(ViewOf(2).CropPicture(), "wheat_robbed");
}

TEST_F(MessagesTest, AMessageWithoutATimeKeepsItsKind) {
    Start();
    Enter();
    // A time that is no number becomes the earliest date; the message is still stored and listed
    // under its kind.
    Deliver({Message(FarmOpType::helpKillInsects, {}, "yesterday")});
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0]->OpType, 2);
    EXPECT_EQ(Stored()[0]->Time, DateTime::Min());
    Play("tap MsgBtn; until window 3011; expect text \"帮你的农场清理害虫啦!\"");
}

TEST_F(MessagesTest, TheWindowListsNewestFirstWithTheFruitsTaken) {
    Start();
    Enter();
    std::vector<Cmd::LandInfo> many;
    // Lands 0 to 5 carry the six seeds 994001 to 994006, and land 7 repeats the first, so seven
    // lands make six kinds of fruit.
    for (int seed = 994001; seed <= 994006; ++seed) many.push_back(CropLand(seed - 994001, seed, "1"));
    many.push_back(CropLand(7, 994001, "1"));
    Deliver({Message(FarmOpType::helpWater, {}, "1900000000", 1),
             Message(FarmOpType::steal, {CropLand(0, Corn, "1"), CropLand(1, Corn, "1"), CropLand(2, Wheat, "1")},
                     "1900000100", 2),
             Message(FarmOpType::steal, many, "1900000200", 3)});
    Play(
        "tap MsgBtn; until window 3011; wait 0.3; expect text \"帮你的农场浇水啦!\"; expect text "
        "\"悄悄拿走了你的果实!\"");
    auto& window = *WindowManager::GetWindow(WindowType::FarmMailWin).As<FarmMsgWindow>();
    std::vector<int> shown;
    std::vector<std::vector<std::pair<int, int>>> fruits;
    for (const Ref<FarmMsgItemView>& row : window.Rows()) {
        // The window also holds rows without a message, and these have to be passed over.
        if (!row->Message()) continue;
        shown.push_back(row->Message()->VisitId);
        fruits.push_back(row->Fruits());
    }
    // The messages were delivered oldest first, with visitors 1, 2 and 3 in order of time, so the
    // reversed order comes from the window.
    EXPECT_EQ(shown, (std::vector{3, 2, 1}));
    // Fruits are added up by seed: corn from two lands is one entry of 2, followed by wheat with
    // 1.
    EXPECT_EQ(fruits[1], (std::vector<std::pair<int, int>>{{Corn, 2}, {Wheat, 1}}));
    EXPECT_EQ(fruits[0].size(), 6u) << "six kinds, the first twice";
    // Showing the list marks every message as read, both in memory and in the stored record
    // checked next.
    EXPECT_TRUE(std::ranges::all_of(Stored(), [](const auto& record) { return record->IsHasRead; }));
    Play("expect not pref FarmMessage.MessageEntity has \"<IsHasRead>false</IsHasRead>\"");

    Play(
        "expect not text \"还没有人来过你的农场\"; tap \"全部清空\"; wait 0.3; expect not text "
        "\"悄悄拿走了你的果实!\"");
    Play("expect text \"还没有人来过你的农场\"");
    EXPECT_TRUE(Stored().empty());
}

// A message of more lands than the farm has, one of them of a seed the game lacks, from a player the server no longer
// knows: it touches only the own land that it names as it stands, and a visit to its author ends in a tip.
TEST_F(MessagesTest, SeventeenLandsFromAnUnknownPlayerTouchOnlyTheOwnCropAndItsVisitEndsInATip) {
    Start();
    Enter();
    Sow(3, Wheat, 10);
    Play("set coins 100");
    std::vector<Cmd::LandInfo> lands;
    // Ids run from 0 to 16, so the last is past the sixteen lands. Id 5 has the unknown seed, and
    // only id 3 carries the sowing time of a crop that stands.
    for (int id = 0; id < 17; ++id) lands.push_back(CropLand(id, id == 5 ? 4242 : Wheat, id == 3 ? SownText(3) : "1"));
    Deliver({Message(FarmOpType::steal, lands, "1900000000", 999999)});
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Farm().Lands.size(), 16u);
    // Land 3 had the only crop and it has been harvested, so no land has one now; nothing was
    // planted from the message either.
    EXPECT_TRUE(std::ranges::none_of(Farm().Lands, [](const auto& land) { return land->Crops != nullptr; }));
    Play("wait 1.5; expect coins > 100");

    Fail("farm_visit");
    Play("tap MsgBtn; until window 3011; tap \"去看看\"; include steps/network-tip.play");
    EXPECT_FALSE(Window().IsVisitMode());
}

TEST_F(MessagesTest, TheWindowShowsTheTimeOfThePlayersOwnClock) {
    Start();
    Enter();
    // Both zones are far from the offset they had in 1970: by summer time, and by a move across the date line. A
    // visitor of their own each, as the same message again would be no news.
    int visitor = 77;
    // The moment is 11:33 UTC on 11 July 2030. Berlin is two hours ahead in summer and shows
    // 13:33; Kiritimati is fourteen ahead and shows 01:33 on the next day.
    for (const auto& [zone, shown] :
         {std::pair{"Europe/Berlin", "07月11日   13:33"}, {"Pacific/Kiritimati", "07月12日   01:33"}}) {
        setenv("TZ", zone, 1);
        tzset();
        Deliver({Message(FarmOpType::helpWater, {}, "1910000000", visitor++)});
        Play(Format(
            "tap MsgBtn; until window 3011; wait 0.3; expect text \"{}\"; tap \"全部清空\"; tap CloseBtn; wait 0.5",
            shown));
    }
    // The zone belongs to the whole process and would carry over into later cases. In this
    // notation CST-8 means eight hours ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
}

TEST_F(MessagesTest, ADeletionIsKeptThoughTheGameEndsWithTheWindowOpen) {
    Start();
    Enter();
    Deliver({Message(FarmOpType::helpWater, {}), Message(FarmOpType::helpKillInsects, {})});
    Play("tap MsgBtn; until window 3011; wait 0.3");
    auto& window = *WindowManager::GetWindow(WindowType::FarmMailWin).As<FarmMsgWindow>();
    for (const Ref<FarmMsgItemView>& row : window.Rows()) {
        // The handler is called directly, so no time passes before the store is read below: the
        // deletion must be written at once, not when the row has folded away or the window closes.
        if (row->Message() && row->Message()->OpType == 1) row->OnDeleteBtnClick();
    }
    // This reads the preferences and not the list in memory, as a newly started game would.
    const auto stored = UserPrefs::GetXml<FarmMessageEntityList>(FarmMessage::PrefPath);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Data.size(), 1u);
    EXPECT_EQ(stored->Data[0]->OpType, 2);
    Play("wait 0.5; expect not text \"帮你的农场浇水啦!\"");
}

TEST_F(MessagesTest, ADeletedRowFoldsAwayAndTheRowsBelowMoveUpWithIt) {
    Start();
    Enter();
    Deliver({Message(FarmOpType::helpWater, {}, "1900000000", 1),
             Message(FarmOpType::steal, {CropLand(0, Corn, "1"), CropLand(1, Wheat, "1")}, "1900000100", 2),
             Message(FarmOpType::helpKillInsects, {}, "1900000200", 3)});
    Play("tap MsgBtn; until window 3011; wait 0.3");
    auto& window = *WindowManager::GetWindow(WindowType::FarmMailWin).As<FarmMsgWindow>();
    Ref<FarmMsgItemView> stolen, below;
    for (const Ref<FarmMsgItemView>& row : window.Rows()) {
        // Newest first puts visitor 3 on top, the steal of visitor 2 in the middle and visitor 1
        // right below it, so the deleted row has a neighbour to pull up.
        if (row->Message() && row->Message()->VisitId == 2) stolen = row;
        if (row->Message() && row->Message()->VisitId == 1) below = row;
    }
    ASSERT_TRUE(stolen && below);
    const auto height = [](const Ref<FarmMsgItemView>& row) { return row->Object().LocalPosition().y; };
    const float before = height(below);
    stolen->OnDeleteBtnClick();
    // One look during the movement and one after it. The bounds of 20 at both ends tell a slide
    // from a jump that is over at once or starts late.
    Play("wait 0.1");
    const float midway = height(below) - before;
    Play("wait 0.4");
    const float moved = height(below) - before;
    EXPECT_GT(moved, 180) << "the taller steal row leaves a gap of its own height";
    EXPECT_GT(midway, 20) << "the row below is on its way up";
    EXPECT_LT(midway, moved - 20);
    // The folded row is switched off but still exists, so the reference to it stays usable.
    EXPECT_FALSE(stolen->Object().ActiveSelf());
}

// A message that comes while the list is open joins it, so that clearing them all clears none unseen.
TEST_F(MessagesTest, AMessageThatComesWhileTheWindowIsOpenJoinsTheList) {
    Start();
    Enter();
    Deliver({Message(FarmOpType::helpKillInsects, {}, "1900000000", 1)});
    Play("tap MsgBtn; until window 3011; wait 0.3; expect text \"帮你的农场清理害虫啦!\"");
    Deliver({Message(FarmOpType::helpWater, {}, "1900000100", 2)});
    Play("expect text \"帮你的农场浇水啦!\"; expect text \"帮你的农场清理害虫啦!\"");
    // The rows are fetched after the second delivery, as the list has changed since the window
    // opened.
    const auto rows = WindowManager::GetWindow(WindowType::FarmMailWin).As<FarmMsgWindow>()->Rows();
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(rows.front()->Message());
    EXPECT_EQ(rows.front()->Message()->VisitId, 2) << "the newest first";
    // The message came while the window was open and counts as seen, so no glow is left once it
    // closes.
    Play("tap FarmMailWindow/CloseBtn; wait 0.3; expect not visible MsgGlow");
    Play("expect not pref FarmMessage.MessageEntity has \"<IsHasRead>false</IsHasRead>\"");
}

// Deleting the messages one by one ends on the same note as clearing them all.
TEST_F(MessagesTest, TheLastRowDeletedLeavesTheNoteThatNoOneHasCome) {
    Start();
    Enter();
    Deliver({Message(FarmOpType::helpWater, {}, "1900000000", 1), Message(FarmOpType::helpWater, {}, "1900000100", 2)});
    Play("tap MsgBtn; until window 3011; wait 0.3; expect not text \"还没有人来过你的农场\"");
    // This is a copy of the list, so the loop keeps its rows whatever the window does with its own
    // while they are deleted.
    const auto rows = WindowManager::GetWindow(WindowType::FarmMailWin).As<FarmMsgWindow>()->Rows();
    for (const Ref<FarmMsgItemView>& row : rows) {
        if (!row->Message()) continue;
        row->OnDeleteBtnClick();
        // The store is looked at after the deletion. With two messages the note must still be
        // missing after the first and appear after the second.
        Play(Stored().empty() ? "wait 0.5; expect text \"还没有人来过你的农场\""
                              : "wait 0.5; expect not text \"还没有人来过你的农场\"");
    }
    ASSERT_TRUE(Stored().empty());
    // Opening the window again builds the list from an empty store, which must give the same note
    // as deleting down to it.
    Play("tap FarmMailWindow/CloseBtn; wait 0.3; tap MsgBtn; until window 3011; wait 0.3");
    Play("expect text \"还没有人来过你的农场\"");
}

TEST_F(MessagesTest, ARowVisitsItsAuthor) {
    Start();
    Enter();
    Deliver({Message(FarmOpType::helpWater, {}, "1900000000", 4321)});
    // The reply carries another name than the message does, so the title waited for proves that
    // the visited farm has loaded.
    Prepare("farm_visit", Neighbour(4321, {}));
    Play("tap MsgBtn; until window 3011; tap \"去看看\"; until text \"小兔的农场\" within 3");
    const auto asked = Sent<Cmd::VisitFarmInfo>("farm_visit");
    ASSERT_EQ(asked.size(), 1u);
    // The request sends the visitor's id as text, though the message holds it as a number.
    EXPECT_EQ(asked[0].visitId, "4321");
}

// Months of visits leave thousands of messages, each unread until the window shows it.
TEST_F(MessagesTest, TheWindowOpensAtOnceOnThousandsOfMessagesAndKeepsThemRead) {
    Start();
    Enter();
    for (int k = 0; k < 20; ++k) {
        std::vector<Cmd::FarmMsgItemInfo> hundred;
        for (int i = 0; i < 100; ++i) {
            // Each message has a second of its own, from 0 to 1999 past the start, so none is
            // taken for one handed out again.
            const std::string time = std::to_string(1900000000 + k * 100 + i);
            hundred.push_back(Message(FarmOpType::helpWater, {CropLand(3, Wheat, "1")}, time));
        }
        Deliver(hundred);
    }
    ASSERT_EQ(Stored().size(), 2000u);
    // The steady clock measures real time and does not follow the clock that scripts can set in
    // the game.
    const auto start = std::chrono::steady_clock::now();
    Play("tap MsgBtn; until window 3011");
    // Well under a second; when each row wrote the whole store as it was marked read, it took half a minute here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(std::ranges::all_of(Stored(), [](const auto& record) { return record->IsHasRead; }));
    // Marking the messages must also reach the store, so the speed is not bought by leaving the
    // record unread.
    Play("wait 0.3; expect not pref FarmMessage.MessageEntity has \"<IsHasRead>false</IsHasRead>\"");
}

}  // namespace
}  // namespace tuvo
