/*
 * Takes a typed or pasted code, strips and trims it, and hands it to the exchange service. The
 * reply does not come back here directly; ExchangeManager writes refusals through ShowError.
 */
#include "progression/exchange/ExchangeWin.h"

#include "core/Main.h"
#include "engine/text/TextLayout.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "net/GameNetwork.h"
#include "net/services/ExchangeService.h"
#include "platform/SDKManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ExchangeWin);
REGISTER_BEHAVIOUR(FourThreeWindow);

void ExchangeWin::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("CodeInput", CodeInput).Add("TipLabel", TipLabel);
    fields.Handler("OnSubmit", this, &ExchangeWin::OnSubmit);
}

void ExchangeWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    ShowError("");
}

void ExchangeWin::OnSubmit() {
    const std::string code = StripMarkup(CodeInput->Text());
    if (!code.empty()) Main::Instance->GameNetwork->ExchangeService->GetExchangeReward(std::string(Trim(code)));
}

void FourThreeWindow::Describe(Fields& fields) {
    ExchangeWin::Describe(fields);
    fields.Handler("PasteBtnClick", this, &FourThreeWindow::PasteBtnClick);
}

void FourThreeWindow::PasteBtnClick() {
    // The listener is added before the request because the editor and iOS platforms hand over
    // their text inside the call.
    Main::Instance->EventBus->AddListener(EventId::PASTE_CONTENT, {this, &FourThreeWindow::PasteCallBack});
    Main::Instance->SDKManager->pasteContent();
}

void FourThreeWindow::PasteCallBack(const Value& text) {
    // Each click adds one listener, so each answer removes it again. A value that holds no text
    // empties the input.
    Main::Instance->EventBus->RemoveListener(EventId::PASTE_CONTENT, {this, &FourThreeWindow::PasteCallBack});
    CodeInput->SetText(text.Or<std::string>(""));
}

}  // namespace tuvo
