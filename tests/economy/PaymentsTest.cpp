/*
 * Checks what each product delivers, whether it is paid for in the game or delivered again by its
 * pay code. A catalogue pairs products with the exact items expected and, where a purchase grants
 * a right instead of an item, with a test for that right. The fixture compares belongings around a
 * payment, so missing and surplus goods both fail. The later tests cover codes without a matching
 * product and deliveries that arrive at awkward moments.
 */
#include "economy/Payments.h"

#include "album/PaintWindow.h"
#include "album/photo/ARDataControl.h"
#include "core/UserManager.h"
#include "economy/GiftManager.h"
#include "economy/Holdings.h"
#include "economy/PetOnceLockManager.h"
#include "economy/SDKProduct.h"
#include "farm/fields/FarmManager.h"
#include "farm/park/ParkControl.h"
#include "farm/pasture/PastureController.h"
#include "platform/SDKManager.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

using namespace ItemId;
using P = SDKProduct;

GiftManager& Gifts() { return *Main::Instance->GiftManager; }

// Items is compared as a whole, so an empty one claims that the payment changes no counted item.
// Has may be left unset when the items say everything.
struct Goods {
    int Product;
    Holdings Items = {};
    // What is no item; false before the payment.
    std::function<bool()> Has = {};
};

// All but the outfit unlock, which needs the wardrobe.
const Goods Catalogue[] = {
    {700006, {{Diamond, 250}}},
    {700007, {{Diamond, 1000}}},
    {700008, {{Diamond, 2500}}},
    {700009, {{Diamond, 10000}}},
    {400101, {{400101, 1}}},
    {400102, {{400102, 1}}},
    {400103, {{400103, 1}}},
    {700010, {{9101434, 1}, {Diamond, 1500}}, [] { return Gifts().IsVip(); }},
    {700012, {{Coin, 1000}, {Diamond, 100}}},
    {700014, {{400101, 15}, {400102, 15}, {400103, 10}}},
    {700018, {{9101419, 1}, {9101433, 1}, {9101435, 1}}},
    {700019, {{9101407, 1}, {9101412, 1}, {9101418, 1}}},
    {700020, {}, [] { return Gifts().IsBuyWeek(GiftManager::Week::Diamond); }},
    {700021, {}, [] { return Gifts().IsBuyWeek(GiftManager::Week::Gold); }},
    {700022, {{9101437, 1}, {400101, 1}, {Coin, 1000}, {Diamond, 100}}},
    {700023, {}, [] { return Gifts().IsBuyAllRole(); }},
    {700025, {{9101431, 1}, {400101, 1}, {Coin, 3000}, {Diamond, 100}}, [] { return Gifts().IsBuyMonthJidi(); }},
    {700026, {}, [] { return !PaintWindow::Locked(); }},
    {700027, {{Coin, 10000}, {Diamond, 166}}, [] { return PetOnceLockManager::Instance().IsAllUnlock(); }},
    {700028, {{TravelEnergy, 20}}},
    {906101, {}, [] { return Main::Instance->PetManager->IsHasDog(); }},
    {1001, {}, [] { return ARDataControl::Instance().CheckRoleStatus(1001); }},
    {2001, {}, [] { return ARDataControl::Instance().CheckRoleStatus(2001); }},
    {3001, {}, [] { return ARDataControl::Instance().CheckRoleStatus(3001); }},
    {700029, {}, [] { return Main::Instance->UserManager->IsDoubleCoin(); }},
};

class PaymentsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NewGame();
        // Travel energy then stays where it can be counted, as the server never takes it.
        Play("set network off; server down");
    }

    void ExpectGoods(const Goods& goods, const std::function<void()>& pay) {
        SCOPED_TRACE(goods.Product);
        // The right must be absent beforehand, or finding it after the payment would prove
        // nothing. An unset Has passes both checks.
        EXPECT_FALSE(goods.Has && goods.Has());
        EXPECT_EQ(GainsOf(pay), goods.Items);
        EXPECT_TRUE(!goods.Has || goods.Has());
    }

    // The button is the answer given on the payment sheet, SheetOk or SheetCancel. Travel energy
    // is bought through its gift window and the rest by asking the SDK manager directly.
    void Pay(int product, const std::string& button) {
        if (product == P::GiftEnergy) {
            Play("window 3307 700028; tap BuyBtn");
        } else {
            Main::Instance->SDKManager->DoPay(product);
        }
        Play("until touchable " + button + "; tap " + button + "; wait 0.5");
        // Some products open no reward window, and neither does a refusal, so it is taken only
        // when it is there.
        if (WindowManager::GetWindow(WindowType::ExRewardWin)) Play("include steps/take-reward.play");
        // The window that sold it closes once it is paid for, and stays after a refusal.
        if (product == P::GiftEnergy)
            Play(button == "SheetOk" ? "expect not window 3307" : "expect window 3307; tap GiftWindow/CloseBtn");
    }
};

TEST_F(PaymentsTest, EveryProductGivesItsGoodsAndNothingWhenCancelled) {
    // The one extra is the outfit unlock. A product added to the list without an entry in the
    // catalogue stops the test here.
    ASSERT_EQ(std::size(Catalogue) + 1, P::Products.size());
    for (const Goods& goods : Catalogue) {
        // Each product is refused before it is paid for, so the first check in ExpectGoods also
        // shows that the refusal granted no right.
        EXPECT_EQ(GainsOf([&] { Pay(goods.Product, "SheetCancel"); }), Holdings()) << goods.Product;
        // No button asks money for the summoning pass.
        if (goods.Product != P::GiftAllRole) ExpectGoods(goods, [&] { Pay(goods.Product, "SheetOk"); });
    }
}

TEST_F(PaymentsTest, RedeliveryGivesTheSameGoodsWithoutAWindow) {
    for (const Goods& goods : Catalogue) {
        // Its pay code names the first photo role.
        if (goods.Product == P::ARTwo) continue;
        // The pay code stands in for the whole purchase: no sheet is answered and no reward window
        // is taken. This also covers the summoning pass, left out of the paid test.
        ExpectGoods(goods, [&] { Payments::RestoreSucCallBack(P::Products.at(goods.Product).Key_ForAndroid); });
    }
    Play("expect not window 3804");
    // This code was already delivered in the loop, so a second delivery must add nothing.
    EXPECT_EQ(GainsOf([] { Payments::RestoreSucCallBack("108"); }), Holdings()) << "once only";

    // The code 117 does not tell which outfit was meant, so the purchase has to be started first
    // to fix 9101401.
    Payments::StartForOutfit(9101401, [](const Value&) {});
    EXPECT_EQ(GainsOf([] { Payments::RestoreSucCallBack("117"); }), (Holdings{{9101401, 1}}));
}

TEST_F(PaymentsTest, ParkPassDeliveredInTheHouseOpensThePastureToo) {
    Payments::RestoreSucCallBack("122");
    // SetUp switched the network and the server off; both come back before the way outdoors. The
    // pass is already delivered by then, so the park, the farm and the pasture must pick it up as
    // they load.
    Play("set network on; server up; include steps/go-outdoors.play");
    EXPECT_TRUE(Main::Instance->FarmManager->AllUnLock());
    EXPECT_TRUE(ParkControl::Instance().AllUnLock());
    EXPECT_TRUE(PastureController::AllUnLock());
}

TEST_F(PaymentsTest, AnswersByCodeFindTheirProductOrFail) {
    // The listener captures nothing and is not removed here, so what it writes to must outlive the
    // test body.
    static SDKManager::PayBackData last;
    Main::Instance->EventBus->AddListener(EventId::SDK_PAY,
                                          [](const Value& data) { last = data.As<SDKManager::PayBackData>(); });
    // Set to true beforehand, so that false afterwards can only come from an answer that was
    // really sent.
    last.State = true;
    Payments::PaySuccCallBack();
    EXPECT_FALSE(last.State) << "nothing was asked for";

    const std::pair<const char*, int> codes[] = {{"110", 1001},   {"1041", 700010}, {"1091", 700014}, {"1131", 700018},
                                                 {"301", 700006}, {"1081", 0},      {"", 0}};
    // A known code must report its product with success. An unknown one such as 1081 must still be
    // answered, with id 0 and failure.
    for (const auto& [code, product] : codes) {
        Payments::PaySuccCallBack2(code);
        EXPECT_EQ(last.Id, product) << code;
        EXPECT_EQ(last.State, product != 0) << code;
    }
}

TEST_F(PaymentsTest, DogSurvivesAnotherGrantBeforeItsOk) {
    Payments::PaySuccCallBack2("115");
    Wait(0.5);
    // The dog's reward window has not been confirmed yet when this second grant arrives. Taking
    // the reward afterwards must still leave the player with the dog.
    Payments::RestoreSucCallBack("101");
    Play("include steps/take-reward.play");
    EXPECT_TRUE(Main::Instance->PetManager->IsHasDog());
}

}  // namespace
}  // namespace tuvo
