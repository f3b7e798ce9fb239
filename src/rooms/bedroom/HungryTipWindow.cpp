/*
 * Offers to restore a tired pet's sleep meter at once, for an advertisement, for diamonds or with
 * an energy potion. ReflashBtn picks between the first two and stores the choice in type, which
 * OkBtnClick later follows. Each of the three ways ends in Finish, which wakes the pet and tells
 * the bedroom if it is the current state. A pet whose meter is already full is caught before
 * anything is spent.
 */
#include "rooms/bedroom/HungryTipWindow.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "economy/ItemId.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "pet/MainGameLogic.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/UmengEvents.h"
#include "platform/ads/AdsManager.h"
#include "rooms/bedroom/BedroomState.h"
#include "rooms/foodshop/FoodShopData.h"

namespace tuvo {

REGISTER_BEHAVIOUR(HungryTipWindow);

namespace {

// The same placement is asked about and then shown, so the offer matches the advertisement that
// plays.
constexpr auto SkipSleep = AdsManager::AndroidAdsType::TiaoGuoShuiMian;

}  // namespace

void HungryTipWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TipLabel", TipLabel)
        .Add("PriceLabel", PriceLabel)
        .Add("HungryTuvo", HungryTuvo)
        .Add("FullTuvo", FullTuvo);
    fields.Add("DiamondSpriteObj", DiamondSpriteObj)
        .Add("adsSpriteObj", adsSpriteObj)
        .Add("EffectObject", EffectObject);
    fields.Add("BtnObject", BtnObject)
        .Add("FullObject", FullObject)
        .Add("BuyBtnObj", BuyBtnObj)
        .Add("AdsBtnObj", AdsBtnObj);
    fields.Handler("OkBtnClick", this, &HungryTipWindow::OkBtnClick);
    fields.Handler("ReflashBtn", this, &HungryTipWindow::ReflashBtn);
    fields.Handler("UseJuice_UI", this, &HungryTipWindow::UseJuice_UI);
    fields.Handler("UseJuiceClick", this, &HungryTipWindow::UseJuiceClick);
    fields.Handler("AdsBtnClick", this, &HungryTipWindow::AdsBtnClick);
    fields.Handler("CloseBtnClick", this, &HungryTipWindow::Close);
}

void HungryTipWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // A turn left from an earlier opening would go on rotating the effect after the reset below.
    Tween::KillAll(*EffectObject);
    EffectObject->SetLocalEuler(Vec3(0));
    TipLabel->SetText(Main::Instance->UserManager->GetRoleName() + "太累了，恢复一下吧！");
    HungryTuvo->SetSpriteName(ByRole("hy_dk_1", "hy_dm_2"));
    FullTuvo->SetSpriteName(ByRole("bt_dk_1", "bt_dm_2"));
    ReflashBtn();
    BuyBtnObj->SetLocalPosition({0, -68, 0});
    AdsBtnObj->SetActive(false);
}

void HungryTipWindow::ReflashBtn() {
    const bool free = Main::Instance->AdsManager->CanShowNewAds(SkipSleep);
    // The advertisement comes first whenever one can be shown; diamonds are the fallback.
    type = free ? Offer::Advertisement : Offer::Diamonds;
    adsSpriteObj->SetActive(free);
    DiamondSpriteObj->SetActive(!free);
    if (free) Analytics::Report(UmengEvents::ev_tiaoguoshuimian_show);
    PriceLabel->SetText(free ? "免费恢复" : Format("    {}个", RestPrice));
    ShowOffer(true);
}

void HungryTipWindow::ShowOffer(bool open) {
    BtnObject->SetActive(open);
    FullObject->SetActive(!open);
}

void HungryTipWindow::OkBtnClick() {
    AudioManager::PlayClick();
    if (ShowsRestedByItself()) return;
    type == Offer::Advertisement ? RestByAdvertisement() : RestByDiamonds();
}

// True tells the caller to stop: the pet is full already, so only the full picture is shown and
// nothing is paid.
bool HungryTipWindow::ShowsRestedByItself() {
    if (Needs().SleepyMeter < MainGameLogic::MeterMax) return false;
    ShowOffer(false);
    Tween::LocalRotate(*EffectObject, {0, 0, 180}, 0.3f);
    return true;
}

void HungryTipWindow::RestByAdvertisement() {
    Analytics::Report(UmengEvents::ev_tiaoguoshuimian_click);
    // The window may be gone when the reward arrives. The callback therefore holds its own
    // reference, which Finish tests, and the pet is restored either way.
    Main::Instance->AdsManager->ShowAndroidNewAds(SkipSleep, [window = Ref(this)](const Value&) {
        Analytics::Report(UmengEvents::ev_tiaoguoshuimian_get);
        Needs().AdsRewardSleepyFull();
        Finish(window);
    });
}

void HungryTipWindow::RestByDiamonds() {
    UserManager& user = *Main::Instance->UserManager;
    // A balance equal to the price is enough and leaves zero.
    if (user.GetDiamond() < RestPrice) {
        AudioManager::PlayClick();
        GameStateManager::Instance().FireAction(GameAction::OpenDiamondWindow);
        return;
    }
    user.SetDiamond(user.GetDiamond() - RestPrice);
    // Fired after the new balance is set, so listeners read the reduced amount.
    Main::Instance->EventBus->FireEvent(EventId::DIAMOND_CHANGE);
    Needs().AdsRewardSleepyFull();
    Finish(this);
}

void HungryTipWindow::Finish(Ref<HungryTipWindow> window) {
    if (window) {
        window->ShowOffer(false);
        Tween::LocalRotate(*window->EffectObject, {0, 0, 180}, 0.3f);
    }
    // Has to come before OnRested, whose ZZZControl reads the sleep state to hide the letters.
    // Outside the bedroom the lookup gives null and only the state changes.
    Needs().SetSleeping(false, true);
    if (BedroomState* bedroom = GameStateManager::Instance().Current<BedroomState>()) bedroom->OnRested();
}

void HungryTipWindow::UseJuice_UI() {
    int owned = 0;
    FoodShopData::Instance().GetFoodInfo(ItemId::EnergyPotion, owned);
    PriceLabel->SetText(owned > 0 ? Format("{}个", owned) : "1元购买");
    ShowOffer(true);
}

void HungryTipWindow::UseJuiceClick() {
    AudioManager::PlayClick();
    int owned = 0;
    const FoodTable* potion = FoodShopData::Instance().GetFoodInfo(ItemId::EnergyPotion, owned);
    if (owned > 0) {
        // Asked before Eat, so a full pet does not use up a potion.
        if (ShowsRestedByItself()) return;
        FoodShopData::Instance().Eat(potion);
        return Finish(this);
    }
    // Listening starts before the payment, so an answer that comes at once is not missed.
    Main::Instance->EventBus->AddListener(EventId::SDK_PAY, {this, &HungryTipWindow::BuyCallBack});
    Main::Instance->SDKManager->DoPay(ItemId::EnergyPotion);
}

void HungryTipWindow::BuyCallBack(const Value& result) {
    // Removed whatever the result, so each purchase adds its listener afresh. Success only redraws
    // the offer; the potion is not used here.
    Main::Instance->EventBus->RemoveListener(EventId::SDK_PAY, {this, &HungryTipWindow::BuyCallBack});
    const auto payment = result.As<SDKManager::PayBackData>();
    if (payment.State && payment.Id == ItemId::EnergyPotion) ReflashBtn();
}

void HungryTipWindow::AdsBtnClick() {
    // Adds 10 to the meter without going through Finish, so this button does not itself wake the
    // pet.
    Main::Instance->AdsManager->ShowIosAds(
        "Syrup", [](const Value&) { Needs().AddSleepMeter(10); }, {}, AdsManager::IosAdsType::Normal);
}

}  // namespace tuvo
