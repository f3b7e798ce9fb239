#include "net/services/ExchangeService.h"

#include <algorithm>
#include <sstream>

#include "core/Main.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/UserPrefs.h"
#include "net/AskId.h"
#include "net/GameNetwork.h"
#include "net/messages/Account.h"
#include "platform/SDKManager.h"
#include "platform/UmengController.h"
#include "progression/exchange/ExchangeManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

std::vector<std::string> ReadCodes(const char* key) {
    std::vector<std::string> codes;
    std::istringstream lines(UserPrefs::GetString(key));
    for (std::string code; std::getline(lines, code);) {
        if (!code.empty()) codes.push_back(code);
    }
    return codes;
}

void StoreCodes(const char* key, const std::vector<std::string>& codes) {
    std::string text;
    for (const std::string& code : codes) text += code + '\n';
    UserPrefs::SetString(key, text);
    // On the disk before the ask can leave: killed in this frame, after the server used the code, the game would not
    // know that it asked.
    KeyValueStore::Instance().Commit();
}

// Codes are one whatever their case.
std::string Canonical(std::string code) {
    for (char& letter : code) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return code;
}

bool Holds(const std::vector<std::string>& codes, const std::string& code) {
    return std::ranges::any_of(codes, [&](const std::string& kept) { return Canonical(kept) == Canonical(code); });
}

// A code kept unanswered is kept with the ask that it went in, after a tab: the code asked again is the same ask.
std::string CodeOf(const std::string& kept) { return kept.substr(0, kept.find('\t')); }
std::string AskOf(const std::string& kept) {
    const auto tab = kept.find('\t');
    return tab == std::string::npos ? std::string() : kept.substr(tab + 1);
}

}  // namespace

void ExchangeService::GetExchangeReward(const std::string& code) { Ask(code, false); }

void ExchangeService::AskUnansweredAgain() {
    if (!Main::Instance->GameNetwork->HasNet()) return;
    for (const std::string& kept : ReadCodes(UnansweredKey)) {
        const std::string code = CodeOf(kept);
        if (std::ranges::none_of(m_asked, [&](const Asked& asked) { return asked.Code == code; })) Ask(code, true);
    }
}

void ExchangeService::Ask(const std::string& code, bool quietly) {
    if (!HasUserId()) return;
    if (!quietly && !Main::Instance->GameNetwork->HasNet()) return Main::Instance->SDKManager->OpenNet();
    // The server may use the code and go down before its answer leaves, or the game may close as it comes: kept until
    // answered, the code is asked again, and a refusal of it as used pays what it carries, once.
    std::vector<std::string> unanswered = ReadCodes(UnansweredKey);
    const auto kept = std::ranges::find_if(
        unanswered, [&](const std::string& line) { return Canonical(CodeOf(line)) == Canonical(code); });
    const bool again = kept != unanswered.end();
    const std::string ask = again ? AskOf(*kept) : NewAskId();
    if (!again && code.find_first_of("\n\t") == std::string::npos) {
        unanswered.push_back(code + '\t' + ask);
        StoreCodes(UnansweredKey, unanswered);
    }
    // Each one sent is answered, if only by a failure, so that the answers meet their codes in order: the network was
    // looked at above, and not again when its turn comes.
    m_asked.push_back({code, again, quietly});
    // A code typed while the one before is on its way goes once that is answered, so that each pays its own reward.
    SendDataInTurn("code_exchange", Cmd::ExchangeSend{UserId(), code, UmengController::Channel, ask},
                   {this, &ExchangeService::Exchange_Callback}, quietly ? InBackground : GrantingAsked);
}

void ExchangeService::Exchange_Callback(const std::string& data, HttpState state) {
    Asked asked;
    if (!m_asked.empty()) {
        asked = m_asked.front();
        m_asked.pop_front();
    }
    const auto reply = ReadReply<Cmd::ResultExchange>(data, state);
    // A reply after the time-out still pays the code, which the server has used up, and leaves later waits alone.
    CloseWaitWindow({this, &ExchangeService::Exchange_Callback});
    if (!reply) {
        if (!asked.Quietly) TipsWindow::Show(NetworkErrorText);
        return;
    }
    std::vector<std::string> unanswered = ReadCodes(UnansweredKey);
    std::erase_if(unanswered,
                  [&](const std::string& kept) { return Canonical(CodeOf(kept)) == Canonical(asked.Code); });
    StoreCodes(UnansweredKey, unanswered);

    std::vector<std::string> redeemed = ReadCodes(RedeemedKey);
    // Refused as used, a code asked again whose first answer was lost was used by that ask, and the refusal carries
    // what it pays; a code that this device was paid for before is refused as ever.
    const bool keptBefore = asked.Again && !Holds(redeemed, asked.Code) && !reply->items.empty();
    if (IsAccepted(reply) || keptBefore) {
        if (!Holds(redeemed, asked.Code) && asked.Code.find('\n') == std::string::npos) {
            redeemed.push_back(asked.Code);
            StoreCodes(RedeemedKey, redeemed);
        }
        Main::Instance->ExchangeManager->SetExchangeReward(reply->items);
    } else if (!asked.Quietly) {
        Main::Instance->ExchangeManager->ExchangeError(reply->info.value_or(""));
    }
}

}  // namespace tuvo
