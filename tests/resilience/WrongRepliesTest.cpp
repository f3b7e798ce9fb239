#include "core/UserManager.h"
#include "net/messages/Account.h"
#include "net/messages/Mail.h"
#include "net/messages/Social.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "social/MailManager.h"
#include "social/SocialFixture.h"

namespace tuvo {
namespace {

using Cmd::Status;

// A server that answers in good form with what cannot be so: the player gets a tip or sees the odd answer, never a
// curtain that stays, and nothing is paid twice.
class WrongRepliesTest : public SocialFixture {
protected:
    void ExpectNoCurtain() { Play("until not window StateLoadWindow within 10; expect not window 3008"); }
    static int Coins() { return Main::Instance->UserManager->GetCoin(); }
};

TEST_F(WrongRepliesTest, AMailSentAgainPaysOnce) {
    Start();
    Cmd::EmailInfo mail;
    mail.mail_id = "7";
    mail.title = "补偿";
    mail.content = "金币一份";
    mail.type = Cmd::EmailType::GENERAL_MAIL;
    mail.bonusExtra = {Cmd::Bonus{.id = 990001, .num = 50}};
    Prepare("get_email_list", Cmd::ReturnEmailList{.status = Status::MESSAGE, .lists = {mail}});
    // Without the server's welcome.
    const auto kept = MailManager::Instance().GetMailList();
    for (const auto& mail : kept) MailManager::Instance().RemoveMail(mail);
    const int before = Coins();
    const auto claimAll = [&] {
        Play("tap ShowBtnContainer; until touchable MsgBtn; tap MsgBtn; until window 3103 within 5; wait 0.5");
        const auto box = MailManager::Instance().GetMailList();
        if (std::ranges::any_of(box, [](const auto& mail) { return !mail->IsRead && !mail->RewardInfos.empty(); }))
            Play("tap MailWindow/1/Btn; until window 3804; include steps/take-reward.play");
        Play("tap MailWindow/CloseBtn; until not window 3103; tap Shrink; wait 0.6");
    };
    claimAll();
    EXPECT_EQ(Coins(), before + 50);
    // Sent again, after a restart of the phone's box too: it is the mail already read and paid.
    MailManager::Instance().Reload();
    claimAll();
    EXPECT_EQ(Coins(), before + 50);
    ExpectNoCurtain();
}

TEST_F(WrongRepliesTest, AHostOfUnknownThingsIsVisitedOrToldOfAndTheCurtainGoes) {
    Start();
    Cmd::VisitUserInfo nobody;
    nobody.userHead = 999;
    nobody.exp = "not a number";
    nobody.itemInfo = R"({"Data":[1,2,3,999999999]})";
    const std::pair<const char*, Cmd::ReturnOtherInfo> replies[] = {
        {"without a host", {Status::MESSAGE, "", std::nullopt, Cmd::PetInfo()}},
        {"with a host of unknown things", {Status::MESSAGE, "", nobody, Cmd::PetInfo()}},
        {"refused", {Status::FAILURE, "", nobody, Cmd::PetInfo()}},
    };
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        Prepare("pet_visit", reply);
        Play("tap VisitBtnRef; wait 3");
        ExpectNoCurtain();
        Play("if text \"网络异常，请重试！\" then tap TipsWindow/OkBtn");
        Play("if state VisitTerraceState then tap ReturnBtn; until state TerraceState within 10");
        ExpectNoCurtain();
    }
}

TEST_F(WrongRepliesTest, ANoticeFromAPlayerTheServerDoesNotKnowEndsInATip) {
    Start();
    Cmd::FriendInfo ghost;
    ghost.id = 424242;
    ghost.name = "无名";
    ghost.exp = "10";
    FriendControl::Instance().InitData({ghost}, 0, 0, 0, 0);
    Cmd::FriendMessage notice;
    notice.type = Cmd::FriendMsgType::F_EGG;
    notice.visitId = ghost.id;
    notice.name = ghost.name;
    notice.time = "0";
    Main::Instance->FriendMsgController->DealMsg({notice});
    Fail("pet_visit");
    Play("window 3601; wait 1; tap MessageTab; wait 0.5; tap MessageInfoGo/0/VisitBtn");
    Play("include steps/network-tip.play; expect state TerraceState");
}

// A code that brings things the game does not know, a run of them longer than the popup, or a sign-in step that no
// calendar has: what is known is paid once, and the rest shows as it is.
TEST_F(WrongRepliesTest, AGiftCodeOrSignInOfUnknownThingsPaysWhatItKnows) {
    Start();
    Cmd::ResultExchange code{.status = Status::SUCCESS};
    code.items = {{555555, 3}, {990001, 10}, {9999999, 1}, {-1, -5}};
    for (int i = 0; i < 13; ++i) code.items.push_back({994101, 1});
    Prepare("code_exchange", code);
    const int coins = Coins();
    Play("tap ShowBtnContainer; wait 0.6; tap DuiBtn; until touchable CodeInput; tap CodeInput; type \"ODD\"");
    Play("tap RedeemBtn; until window 3804; include steps/take-reward.play; expect barn 994101 = 13");
    EXPECT_EQ(Coins(), coins + 10);
    Play("tap ExchangeWindow/CloseBtn; tap Shrink; wait 0.6");

    // The unknown step starts the calendar over, and the server's refusal to record it is told as a tip.
    Prepare("signin", Cmd::ReturnSignin{Status::MESSAGE, "", Cmd::SigninInfo{999, "not a time"}});
    Play("tap SignInBtnRef; include steps/network-tip.play; expect not window SignWindow");
    EXPECT_EQ(Sent<Cmd::SetSignin>("signin").back().signininfo->signinId, 101);
    EXPECT_EQ(Coins(), coins + 10);
}

}  // namespace
}  // namespace tuvo
