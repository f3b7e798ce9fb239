/*
 * Fills a payment prompt from its arguments and leaves the purchase itself to the caller's
 * callback. A tap starts to listen for the close event before it calls back, so that a buyer who
 * fires the event at once still closes the window. Closing drops both the listener and the
 * callback.
 */
#include "world/ui/PetConsumeWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "economy/ConsumeType.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetConsumeWindow);

void PetConsumeWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TipLabel", TipLabel).Add("PriceLabel", PriceLabel).Add("CostTypeIcon", CostTypeIcon);
    fields.Handler("BuyBtnClick", this, &PetConsumeWindow::BuyBtnClick);
}

void PetConsumeWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (args.Count() < 5) return;
    OnBuyBtnClicked = args[4].Or(Callback());
    // The value gets its own colour inside the tip's: "Pay {0}?" with "5" becomes "Pay
    // [FF4908]5[-]?", and the outer pair is then put round the whole.
    const std::string value = "[FF4908]" + args[1].As<std::string>() + "[-]";
    TipLabel->SetText("[7d532b]" + ReplaceAll(args[0].As<std::string>(), "{0}", value) + "[-]");
    PriceLabel->SetNumber(args[3].As<int>());
    // Any other type leaves the icon as it is.
    if (args[2].As<ConsumeType>() == ConsumeType::Coin) CostTypeIcon->SetSpriteName("icon_01");
    if (args[2].As<ConsumeType>() == ConsumeType::Diamond) CostTypeIcon->SetSpriteName("icon_02");
}

void PetConsumeWindow::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::PET_COMMON_CONSUME_WINDOW_CLOSE,
                                             {this, &PetConsumeWindow::Close});
    OnBuyBtnClicked = nullptr;
}

void PetConsumeWindow::BuyBtnClick() {
    AudioManager::PlayClick();
    Main::Instance->EventBus->AddListener(EventId::PET_COMMON_CONSUME_WINDOW_CLOSE, {this, &PetConsumeWindow::Close});
    OnBuyBtnClicked();
}

}  // namespace tuvo
