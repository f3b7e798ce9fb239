/*
 * Shows one poster out of several and collects the name, phone number and address for sending a
 * doll. The form is checked on the client first, and only a complete one goes to the server
 * through ChannelSerivce.
 */
#include "economy/gifts/DollWindow.h"

#include "core/Main.h"
#include "engine/text/TextLayout.h"
#include "framework/util/StringUtils.h"
#include "net/GameNetwork.h"
#include "net/services/ChannelSerivce.h"

namespace tuvo {
namespace {

// Markup goes first, then the blanks: an entry of blanks wrapped in tags thus ends up empty and is
// refused.
std::string Entry(const TextInput& input) { return StringUtils::Trim(StripMarkup(input.Text())); }

}  // namespace

REGISTER_BEHAVIOUR(DollWindow);

void DollWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("NameInput", NameInput).Add("PhoneInput", PhoneInput).Add("AddressInput", AddressInput);
    fields.Add("TipLabel", TipLabel).Add("BgList", BgList);
    fields.Handler("UseBtn", this, &DollWindow::UseBtn).Handler("AddressBtn", this, &DollWindow::AddressBtn);
}

void DollWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Without an argument the first poster shows. An index beyond the children hides them all.
    const int shown = args[0].Or(0);
    for (int i = 0; i < BgList->ChildCount(); ++i) BgList->Child(i)->SetActive(i == shown);
    TipLabel->SetText("");
}

void DollWindow::UseBtn() { Device::OpenUrl(Settings::Get("doll.url", GameNetwork::ServerUrl + "Dorve/index.html")); }

void DollWindow::AddressBtn() {
    const std::string name = Entry(*NameInput);
    const std::string phone = Entry(*PhoneInput);
    const std::string address = Entry(*AddressInput);
    // The first empty field, from name to address, is reported alone and nothing is sent.
    if (name.empty()) return TipLabel->SetText("姓名不能为空！");
    if (phone.empty()) return TipLabel->SetText("手机号不能为空！");
    if (address.empty()) return TipLabel->SetText("地址不能为空！");
    TipLabel->SetText("");
    Main::Instance->GameNetwork->ChannelSerivce->SendAddress(name, phone, address);
}

}  // namespace tuvo
