/*
 * Turns each analytics call into one native call on "Analytics", with the arguments in a fixed
 * order. The only state is the channel's name, which the constructor sets and `WebPages::Signed`
 * reads. The channel table is separate from the reports: `Channels` builds it anew on each call
 * from `ChannelRecord` and, for partners, `Partner`.
 */
#include "platform/UmengController.h"

#include "engine/native/Native.h"

namespace tuvo {
namespace {

constexpr int PaySource = 9;

void Report(const std::string& method, const Args& args) { Native::Call("Analytics", method, args); }

// One channel name fills both channel fields.
PublishAttr ChannelRecord(const std::string& symbol, const std::string& name, const std::string& channel) {
    return {.Name = name, .umeng_channel = channel, .vornapix_channel = channel, .Symbols = symbol};
}

// A channel with a package and a WeChat identity of its own.
PublishAttr Partner(PublishAttr record, const std::string& suffix, std::string_view wechatId, std::string_view secret) {
    // The parentheses make a string first, as a char pointer and a literal cannot be added:
    // "egame" gives "com.vornapix.tuvo.egame".
    record.Pack = UmengController::defaultPack + ("." + suffix);
    // A setting wins over the built-in value; for the suffix "m4399" its key is
    // "publish.m4399.wx_id".
    record.wx_id = Settings::Get("publish." + suffix + ".wx_id", wechatId);
    record.wx_secret = Settings::Get("publish." + suffix + ".wx_secret", secret);
    return record;
}

}  // namespace

OrderedMap<std::string, PublishAttr> UmengController::Channels() {
    OrderedMap<std::string, PublishAttr> channels;
    for (const PublishAttr& record : {
             // Takes the channel that a default `PublishAttr` carries, so a change there reaches
             // this entry too.
             ChannelRecord(Free, "无计费", PublishAttr().umeng_channel),
             ChannelRecord(MM, "MM单网", "mm"),
             ChannelRecord(Jidi, "基地单网", "jidi"),
             ChannelRecord(WoShop, "联通三网", "woshop"),
             Partner(ChannelRecord(Egame, "爱游戏三网", "egame"), "egame", "wx3e0b5d19a7f4c826",
                     "6f0a9d21c87e4b53a0f9e2d17c4b8a65"),
             Partner(ChannelRecord(FourThree, "4399", "4399"), "m4399", "wxe91c7a0f3b58d246",
                     "d4b81e6c09f2a357b6e0c19d4a8f25e7"),
         }) {
        channels[record.Symbols] = record;
    }
    return channels;
}

std::string UmengController::LevelName(MiniGameManager::Game game) {
    using enum MiniGameManager::Game;
    // Games outside the range from Mole to Bubble share None's name. Start, finish and fail all
    // use this name, so the reports of one level match.
    return "level_" + ToLower(ToText(game >= Mole && game <= Bubble ? game : None));
}

UmengController::UmengController(const std::string& appKey, const std::string& channel) {
    // The field is static, so this replaces the default for every reader.
    Channel = channel;
    Report("start", {appKey, channel});
}

void UmengController::Event(const std::string& ev) const { Report("event", {ev}); }
void UmengController::SetUserLevel(int level) const { Report("setUserLevel", {level}); }
void UmengController::StartLevel(MiniGameManager::Game game) const { Report("startLevel", {LevelName(game)}); }
void UmengController::FinishLevel(MiniGameManager::Game game) const { Report("finishLevel", {LevelName(game)}); }
void UmengController::FailLevel(MiniGameManager::Game game) const { Report("failLevel", {LevelName(game)}); }
void UmengController::Pay(double cash, int diamond) const { Report("paid", {cash, PaySource, diamond}); }

void UmengController::Pay(double cash, const std::string& item, int amount) const {
    // Calls the same native method as the diamond overload, but with item, amount and a closing
    // 0.0 in place of the diamonds.
    Report("paid", {cash, PaySource, item, amount, 0.0});
}

void UmengController::Buy(const std::string& item, int amount, double price) const {
    Report("bought", {item, amount, price});
}

void UmengController::Use(const std::string& item, int amount, double price) const {
    Report("used", {item, amount, price});
}

}  // namespace tuvo
