#include "economy/PurchaseManager.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "net/services/social/NewMailService.h"
#include "social/MailManager.h"
#include "social/SocialFixture.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

Cmd::EmailInfo Mail(int id, std::vector<Cmd::Bonus> rewards = {}) {
    Cmd::EmailInfo mail;
    mail.mail_id = std::to_string(id);
    mail.title = "来信" + std::to_string(id);
    mail.content = "你好" + std::to_string(id);
    mail.type = Cmd::EmailType::GENERAL_MAIL;
    mail.bonusExtra = std::move(rewards);
    return mail;
}

std::vector<Cmd::EmailInfo> Mails(int first, int count) {
    std::vector<Cmd::EmailInfo> mails;
    for (int id = first; id < first + count; ++id) mails.push_back(Mail(id));
    return mails;
}

class MailTest : public SocialFixture {
protected:
    // Without the server's welcome.
    void Start() {
        SocialFixture::Start();
        const auto kept = Box().GetMailList();
        for (const auto& mail : kept) Box().RemoveMail(mail);
        // Nor its id, which the mails here use again.
        UserPrefs::Remove(MailManager::TakenKey);
    }
    static MailManager& Box() { return MailManager::Instance(); }
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& mail : Box().GetMailList()) ids.push_back(mail->ID);
        return ids;
    }
    // The player opens the box while the server holds back its answer of two mails.
    void AskForTheBoxWhileTheServerHoldsTwoMails(const std::string& wait) {
        Start();
        Cmd::ReturnEmailList mails;
        mails.status = Cmd::Status::MESSAGE;
        mails.lists = Mails(1, 2);
        Prepare("get_email_list", mails);
        Hold("get_email_list");
        Play("tap ShowBtnContainer; until touchable MsgBtn; tap MsgBtn; wait " + wait);
    }
};

TEST_F(MailTest, TheBoxKeepsTheNewestFiftyAndTellsOfUnreadMail) {
    Start();
    std::vector<bool> told;
    Main::Instance->EventBus->AddListener(EventId::NEW_MAIL, [&](const Value& v) { told.push_back(v.As<bool>()); });
    Box().SetMailList(Mails(1, 48));
    Box().SetMailList(Mails(100, 5));
    EXPECT_EQ(Ids().size(), 50u);
    EXPECT_EQ(Ids().front(), "4");
    EXPECT_EQ(Ids().back(), "104");
    // A mail sent again is the one the box holds.
    Box().SetMailList(Mails(100, 1));
    EXPECT_EQ(std::ranges::count(Ids(), "100"), 1);

    Box().SetMailList(Mails(200, 60));
    EXPECT_EQ(Ids().size(), 50u);
    EXPECT_EQ(Ids().front(), "210");

    for (const auto& mail : Box().GetMailList()) mail->IsRead = true;
    told.clear();
    Box().SetMailList({});
    Box().SaveMailData();
    EXPECT_THAT(told, testing::ElementsAre(false, false));
    Box().RemoveMailById("210");
    Box().Reload();
    EXPECT_EQ(Ids().size(), 49u);
    EXPECT_TRUE(Box().GetMailList().front()->IsRead);
}

TEST_F(MailTest, ClaimingPaysOnceAndReadingTurnsTheIcon) {
    Start();
    Box().SetMailList({Mail(1), Mail(2, {{990001, 100}, {990004, 3}}), Mail(3, {{990001, -500}, {990001, 5}})});
    Play("window 3103; wait 1");
    Play("expect text \"来信3\"; expect text \"领取\"; expect text \"查看\"");
    // The newest mail is on top.
    Play("tap 1/Btn; wait 1; expect window 3804; expect coins = 1005");
    Play("tap okBtn; wait 0.5; expect not visible 1/Btn");
    Play("tap 2/Btn; wait 1; expect coins = 1105; expect diamonds = 103; tap okBtn; wait 0.5");
    Play("tap 3/Btn; wait 1; expect window 3906; expect text \"你好1\"; tap MailInfoWindow/CloseBtn; wait 0.5");
    EXPECT_FALSE(Box().HasNewMail());
    Box().Reload();
    Play("tap MailWindow/CloseBtn; wait 0.5; window 3103; wait 1; expect not visible 1/Btn; expect coins = 1105");

    // Deleting a mail whose rewards are waiting asks first.
    Box().SetMailList({Mail(4, {{990001, 50}})});
    Play(
        "tap MailWindow/CloseBtn; wait 0.5; window 3103; wait 1; tap 1/DeleteBtn; wait 0.5; expect text "
        "\"消息中还有奖励未领取，是否领取?\"; tap \"确定\"; wait 1");
    Play("expect coins = 1155; tap okBtn; wait 0.5");
    EXPECT_EQ(Box().GetMailList().size(), 3u);
    Play("tap ClearBtn; wait 0.5");
    EXPECT_TRUE(Box().GetMailList().empty());

    // The server hands a mail out at every ask until it expires: one that the box took, deleted since, stays away.
    Box().SetMailList({Mail(2, {{990001, 100}}), Mail(4, {{990001, 50}}), Mail(5)});
    Box().Reload();
    Box().SetMailList({Mail(4, {{990001, 50}}), Mail(5)});
    EXPECT_THAT(Ids(), testing::ElementsAre("5"));
    Play("expect coins = 1155");
}

// A mail with rewards has no page of its own, so its row shows its words whole at a size that reads.
TEST_F(MailTest, ARowShowsTheWordsOfTheWelcomeWholeAndLargeEnough) {
    Start();
    Cmd::EmailInfo welcome = Mail(1, {{990001, 100}});
    welcome.content = "你好呀！新朋友们已经在等你啦，去拜访他们的家吧。这是给你的见面礼。";
    Box().SetMailList({welcome});
    Play("window 3103; wait 1");
    const Ref<Label> info =
        WindowManager::GetWindow(WindowType::MailWin)->Object().FindDescendant("1/Info")->Get<Label>();
    const TextLayout shown = LayoutTextToFit(
        info->Text(), {.FontSize = info->FontSize, .MaxWidth = info->Width(), .MaxLines = info->MaxLines},
        {info->Width(), 0});
    EXPECT_GE(shown.FontSize, 20);
    EXPECT_FALSE(shown.Truncated);
}

TEST_F(MailTest, TheAwardPanelShowsEachRewardWhileSlotsLastAndCloses) {
    Start();
    Play("window 3103; wait 1");
    const Ref<WindowBase> box = WindowManager::GetWindow(WindowType::MailWin);
    ASSERT_TRUE(box);
    const auto show = [&](std::vector<Cmd::NewsReward> rewards) {
        box->Object().SendMessage("ShowAwardShowView", {std::move(rewards)});
        Play("wait 0.2");
    };
    show({{990001, 100}, {990004, 3}, {990011, 1}, {990001, 5}, {990004, 9}});
    Play("expect visible AwardShowView; expect text \"X100\"; expect text \"X3\"; expect visible AwardSlot3");
    Play("expect not text \"X9\"");
    EXPECT_EQ(box->Object().FindDescendant("AwardIcon1")->Get<Sprite>()->SpriteName(),
              PurchaseManager::GetRewardIcon(990004));
    // A shorter list hides the slots that an earlier one filled.
    show({{990004, 2}});
    Play("expect text \"X2\"; expect not visible AwardSlot1; expect not visible AwardSlot3");
    Play("tap AwardOkBtn; wait 0.3; expect not visible AwardShowView; expect window 3103");
}

// The box that the player asked for opens although the game asks again in the background before the answer comes.
TEST_F(MailTest, ABackgroundAskDoesNotTakeTheBoxFromThePlayer) {
    AskForTheBoxWhileTheServerHoldsTwoMails("0.5");
    Play("expect window 3008");
    Main::Instance->GameNetwork->NewMailService->GetMailInfo(false);
    Release();
    Play("wait 1; expect not window 3008; expect window 3103");
}

// What comes after the wait window gave up is kept, without opening the box.
TEST_F(MailTest, MailThatComesAfterTheWaitGaveUpIsKept) {
    AskForTheBoxWhileTheServerHoldsTwoMails("5.5");
    Play("expect not window 3008");
    Play("expect text \"网络异常，请重试！\"; tap OkBtn");
    Release();
    Play("wait 1; expect not window 3103");
    EXPECT_THAT(Ids(), testing::ElementsAre("1", "2"));
}

// The server's answer with the welcome mail is lost on its way, as when the game closed as it came: the mail is in
// the box at the next ask, and paid once, however often the server hands it out again.
class LostMailTest : public GameFixture {};

TEST_F(LostMailTest, TheWelcomeWhoseAnswerWasLostComesAtTheNextAskAndPaysOnce) {
    LoseAnswersTo("get_email_list");
    Play("include steps/quiet-world.play; include steps/new-game.play; wait 1; expect request get_email_list");
    EXPECT_TRUE(MailManager::Instance().GetMailList().empty());
    HttpLite::SetClient(HttpProc::Fetch);
    Play("tap ShowBtnContainer; until touchable MsgBtn; tap MsgBtn; until window 3103 within 5; tap MailWindow/1/Btn");
    Play("until window 3804; expect coins = 1200; expect diamonds = 105; include steps/take-reward.play");
    Play("tap MailWindow/ClearBtn; wait 0.5; tap MailWindow/CloseBtn; wait 0.5");
    MailManager::Instance().Reload();
    Play("tap MsgBtn; until window 3103 within 5");
    EXPECT_TRUE(MailManager::Instance().GetMailList().empty());
    Play("expect coins = 1200; expect diamonds = 105");
}

}  // namespace
}  // namespace tuvo
