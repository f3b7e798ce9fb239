/*
 * Answers the game's calls to the phone's native layer. Install puts one long-lived object behind
 * Native::Installed, and Call sorts what arrives there: a question gets its value back at once, an
 * action runs a member function, a page opens a sheet. What a phone would report afterwards goes
 * back as a message, either through Answer in a later frame or through a callback from Answering
 * that a sheet holds until the player chooses. The static s_sheet holds the one sheet that may
 * stand at a time, which Ask replaces and the back key cancels.
 */
#include "desktop/native/NativeStandIn.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>

#include "data/files/MD5Tool.h"
#include "economy/SDKProduct.h"
#include "economy/shop/GoldShopModel.h"
#include "engine/core/Build.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/native/Native.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Records.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "platform/SDKHandler.h"
#include "platform/WebPages.h"
#include "platform/ads/AdsPlacements.h"
#include "platform/promotions/WechatAdsManager.h"

namespace tuvo {
namespace {

// How long the sheet keeps its confirm button disabled. NativeSheet shows the rest rounded up, so
// 1.3 seconds left reads as 2.
constexpr float VideoSeconds = 2;
constexpr float NoticeSeconds = 0.9f;

// The default answers. A package value's setting is named after the value.
const std::map<std::string, Value>& Answers() {
    // The type of each default matters as much as its value, for AnswerTo picks the way to read
    // the setting by it; hence the explicit int64 for getSnowUserid. The map is built on the first
    // call and keeps the version and data folder of that moment.
    static const std::map<std::string, Value> answers{
        {"UMENG_CHANNEL", "vornapix"},
        {"UMENG_APPKEY", "desktop"},
        {"VORNAPIX_SHARE_TOGGLE", "true"},
        {"VORNAPIX_FEEDBACK_TOGGLE", "true"},
        {"getVersionName", Build::Version},
        {"getSDCardPath", Device::DataFolder},
        {"getSnowUserid", std::int64_t(0)},
        {"getOperator", "chinamobile"},
        {"getButtonTxtConfig", 0},
        {"getAdsServerConfig", 2},
        {"isAdsReady", true},
        {"isShowMiguMonthGift", true},
        {"isDiscountShop", true},
        {"isShowGiftDialog", true},
        {"isShowGZH", true},
        {"isVantrelFM", true},
        {"isShowWXApplet", true},
        {"isShowPromotion", false},
        {"isShowChannelPop", false},
        {"hasNotchInScreen", false},
        {"exit", false},
    };
    return answers;
}

Value AnswerTo(const std::string& question) {
    const std::string key = "native." + question;
    const Value fallback = Answers().contains(question) ? Answers().at(question) : "";
    if (fallback.Is<bool>()) return Settings::GetBool(key, fallback.As<bool>());
    if (fallback.Is<int>()) return Settings::GetInt(key, fallback.As<int>());
    // Text that is no number falls back to the default, as a missing setting does.
    if (fallback.Is<std::int64_t>()) return ParseLong(Settings::Get(key)).value_or(fallback.As<std::int64_t>());
    return Settings::Get(key, fallback.As<std::string>());
}

// What a phone would open, by the call that opens it, with its picture.
const std::map<std::string, std::pair<std::string, std::string>> Pages{
    {"moreGame", {"更多游戏的页面", "🎮"}},  {"openFeedback", {"意见反馈的页面", "💬"}},
    {"callPhone", {"电话，拨给客服", "📞"}}, {"openNetSettings", {"网络设置", "📶"}},
    {"download", {"应用商店", "🛍️"}},
};

// Says what the phone would have opened, in the sheet of the phone's own screens.
NativeSheet::Question PageSheet(const std::string& method, const Args& args) {
    const auto& [page, icon] = Pages.at(method);
    const std::string number = method == "callPhone" && args.Count() > 0 ? args[0].Or<std::string>("") : "";
    const std::string simulated = number.empty() ? "这是模拟的，电脑上没有这个页面。" : "这是模拟的，不会打电话。";
    const std::string text =
        Format("手机上，这里会打开{}{}。\n{}", page, number.empty() ? "" : " " + number, simulated);
    return {"模拟手机页面", icon, text, "知道了", 0, nullptr, nullptr};
}

// These placements get a passing notice and are reported at once, with no sheet to watch or
// refuse.
const std::set<std::string> UnpaidAds{"yunduoqiehuan", "jiemianqiehuan", "kaiqitaideng", "shangwancesuo"};
const std::set<std::string> IosAds{AdsPlacements::IOS_ADS_FlowerEgg, AdsPlacements::IOS_ADS_ENERGY,
                                   AdsPlacements::IOS_ADS_HUNGRY, AdsPlacements::IOS_ADS_SLEEP,
                                   AdsPlacements::IOS_ADS_ZHUAN};

// Nine digits that stay the same for one data folder of one user of one machine, and tell nothing about them: each
// folder is a device of its own, whose player finds the one of another folder on a shared server, and a game started
// again on an emptied folder, like an app installed again, logs in as the same player.
std::string DeviceUserId() {
    // The canonical path makes two spellings of one folder the same device. The error code keeps a
    // folder that cannot be resolved from throwing; it then counts as an empty name.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical(Device::DataFolder, error);
    const std::string digest = MD5Tool::GetMd5Hash(
        Format("tuvo{}{}{}", Files::Read("/etc/machine-id").value_or(""), getuid(), error ? "" : folder.string()));
    // A setting can name the player outright. Otherwise the first eight hex digits are brought
    // into 100000000 to 999999999, which fits an int: ffffffff is 4294967295, leaves 694967295
    // after the modulo and gives 794967295.
    return Settings::Get(
        "native.login",
        ToText(static_cast<int>(100'000'000 + std::stoull(digest.substr(0, 8), nullptr, 16) % 900'000'000)));
}

std::string AdReport(const std::string& placement, const std::string& kind) {
    return Records::ToJson(SDKHandler::AdsBackInfo{placement, kind});
}

Ref<SceneObject> Show(const std::string& name) {
    return Resources::Instantiate("ui/native/" + name, WidgetRoot::First()->Object());
}

}  // namespace

void NativeStandIn::Install() {
    const Ref<SceneObject> object = SceneObject::Create("NativeStandIn");
    // Native::Installed holds a bare pointer to the behaviour added below, so the object must
    // outlive every change of scene.
    object->KeepAcrossScenes();
    Frame::AddSystem(Frame::Phase::Input, &CancelSheetOnBack);
    Native::Installed = {object->Add<NativeStandIn>().Get(), &NativeStandIn::Call};
    // The desktop's browser opens the page too, where there is one.
    Device::OpenUrl.Add(+[](const std::string& url) {
        Ask({"模拟手机页面", "🌐", Format("手机上，这里会打开这个网页：\n{}", url), "知道了", 0, nullptr, nullptr});
    });
    Native::Called.Add(+[](const std::string& method, const std::string& arguments) {
        // The analytics kit is started with its key.
        if (!Answers().contains(method)) Log::Info(Format("native {} {}", method, method == "start" ? "" : arguments));
    });
}

Value NativeStandIn::Call(const std::string&, const std::string& method, const Args& args) {
    static const std::map<std::string, Action> actions{
        {"login", &NativeStandIn::Login},
        {"loadResStart", &NativeStandIn::SendMiniPrograms},
        {"pay", &NativeStandIn::Pay},
        {"checkUnknownPay", &NativeStandIn::RestorePayments},
        {"showAdsWithScene", &NativeStandIn::ShowAd},
        {"hideWithScene", &NativeStandIn::HideBanner},
        {"shareActionBoard", &NativeStandIn::Share},
        {"copyContent", &NativeStandIn::Copy},
        {"pasteContent", &NativeStandIn::Paste},
        {"checkFeedbackUnreadCount", &NativeStandIn::CountFeedback},
        {"check", &NativeStandIn::AllowMicrophone},
        {"jumpwxApplet", &NativeStandIn::OpenMiniProgram},
    };
    // Here the name of the wanted value is the second argument: asked for UMENG_CHANNEL, it reads
    // the setting "native.UMENG_CHANNEL" and falls back to "vornapix".
    if (method == "getMetaData") return AnswerTo(args[1].As<std::string>());
    if (Answers().contains(method)) return AnswerTo(method);
    if (actions.contains(method)) (this->*actions.at(method))(args);
    if (Pages.contains(method)) Ask(PageSheet(method, args));
    // Actions and pages return an empty value, as does a method known to none of the tables; a
    // result, if there is one, comes later as a message.
    return {};
}

// m_network starts with the state at creation, so the first message comes with the first change. A
// new Reachability value needs a word in the map, or at() throws.
void NativeStandIn::Tick() {
    if (Device::Network == m_network) return;
    m_network = Device::Network;
    static const std::map<Reachability, std::string> words{
        {Reachability::None, "none"}, {Reachability::MobileData, "mobile"}, {Reachability::LocalNetwork, "wifi"}};
    Answer("NetWorkChangeCallBack", words.at(m_network));
}

void NativeStandIn::Login(const Args&) {
    // Requests that come before the delayed reset below are dropped, so that a burst of them
    // brings one login.
    if (std::exchange(m_loggingIn, true)) return;
    Answer("LoginSucCallBack", DeviceUserId());
    CallLater("Login", 0, [this] { m_loggingIn = false; });
}

void NativeStandIn::SendMiniPrograms(const Args&) {
    WechatInitData list;
    for (int app = 1; app <= 3; ++app) {
        list.data.push_back(
            {Format("wxapp{}", app), WebPages::Url(Format("/tuvo/apps/{}.png", app)), Format("gh_app{}", app)});
    }
    Answer("WeChatInitData", Records::ToJson(list));
}

void NativeStandIn::Pay(const Args& args) {
    const int id = SDKProduct::GetProductIDByAndriodKey(args[1].As<std::string>());
    const bool isDiscount = args[2].Or(false);
    // An id of 0 has no entry to look up, so name and price stay empty and the sheet is shown all
    // the same.
    const std::string goods = id == 0 ? "" : SDKProduct::Products.at(id).Name;
    // The discount shop's own price, a tenth off.
    const std::string price = id == 0      ? ""
                              : isDiscount ? GoldShopModel::DiscountPriceText(SDKProduct::Products.at(id).Price)
                                           : SDKProduct::PriceText(id);
    Ask({"模拟支付", "👛", Format("{} {}\n这是模拟的支付，不会花钱。", goods, price), "确认支付", 0,
         Answering("PaySuccCallBack"), Answering("PayFailCallBack")});
}

void NativeStandIn::RestorePayments(const Args&) {
    const std::vector<std::string> codes = Split(Settings::Get("native.checkUnknownPay"), ',');
    for (const std::string& code : codes) Answer("RestoreSucCallBack", code);
    // The codes are used up, so that the next request does not restore the same purchases again.
    Settings::Set("native.checkUnknownPay", "");
    Answer("RestoreDone");
    // The game asks once by itself, at its start; after that it is the player who asks.
    if (!std::exchange(m_hasRestored, true)) return;
    const std::string found = codes.empty() ? "没有要恢复的购买。" : Format("恢复了{}笔购买。", codes.size());
    Ask({"模拟恢复购买", "🧾", found + "\n这是模拟的恢复，不会花钱。", "知道了", 0, nullptr, nullptr});
}

void NativeStandIn::ShowAd(const Args& args) {
    const auto placement = args[0].As<std::string>();
    if (placement.starts_with("banner_") || placement == AdsPlacements::Native_Task) {
        // HideBanner destroys banners but leaves their entries, so this counts on a Ref testing
        // false once its object is gone. A banner that still shows is kept, and the report is sent
        // either way.
        if (!m_banners[placement]) m_banners[placement] = Show("Banner");
        return Answer("AdsCallback", AdReport(placement, "banners"));
    }
    if (UnpaidAds.contains(placement)) {
        Notify("广告（模拟）");
        return Answer("AdsCallback", AdReport(placement, "intri"));
    }
    const Callback watched =
        IosAds.contains(placement) ? Answering("IOSAdsDone") : Answering("AdsCallback", AdReport(placement, "video"));
    // With no callback for cancelling, an advertisement given up early reports nothing and earns
    // nothing. The last value marks a video, which takes focus and sound from the game.
    Ask({"模拟广告", "📺", "这是模拟的广告。\n看完就能领取奖励。", "领取奖励", VideoSeconds, watched, nullptr, true});
}

// A phone has one banner, whichever place asked for it.
void NativeStandIn::HideBanner(const Args& args) {
    // The task banner goes only when asked for by its own name; any other name takes down all the
    // rest together.
    const bool isTaskBanner = args[0].As<std::string>() == AdsPlacements::Native_Task;
    for (const auto& [placement, banner] : m_banners) {
        if (banner && isTaskBanner == (placement == AdsPlacements::Native_Task)) banner->DestroyNow();
    }
}

void NativeStandIn::Share(const Args& args) {
    const std::string what = args.Count() == 2 ? "图片已存到存档文件夹。" : args[1].As<std::string>();
    Ask({"模拟分享", "💌", what + "\n这是模拟的分享，不会发出去。", "分享", 0, Answering("onShareResult", "ok"),
         Answering("onShareResult", "fail")});
}

void NativeStandIn::Copy(const Args& args) {
    m_clipboard = args[0].As<std::string>();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(m_clipboard.c_str());
}

void NativeStandIn::Paste(const Args&) {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        // SDL hands over memory that must go back through SDL_free. The temporary pointer lives to
        // the end of the statement, after the text has been copied.
        m_clipboard = std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
    }
    Answer("PasteContent", Settings::Get("native.pasteContent", m_clipboard));
}

void NativeStandIn::CountFeedback(const Args&) {
    Answer("FeedbackCount", Settings::Get("native.checkFeedbackUnreadCount", "0"));
}

void NativeStandIn::AllowMicrophone(const Args&) {
    // This goes to another receiver than Answer serves, so it is sent directly. The setting is
    // read when the call runs, not when it is asked for.
    CallLater("Microphone", 0,
              [] { Native::Send("MicrophoneInput", "checkRecordPermission", Settings::Get("native.check", "true")); });
}

void NativeStandIn::OpenMiniProgram(const Args&) {
    const Callback comeBack = [] {
        Frame::SetPaused(true);
        Frame::SetPaused(false);
    };
    Ask({"模拟小程序", "🎮", "这是模拟的小程序。\n回到游戏就能领取奖励。", "返回游戏", 0, comeBack, comeBack});
}

void NativeStandIn::Answer(const std::string& handler, const std::string& text) {
    CallLater(handler, 0, [handler, text] { Native::Send("SDKHandler", handler, text); });
}

// Unlike Answer, this sends as soon as it is called, since a button press already comes after the
// request. Both texts are captured by value because the sheet outlives the caller's arguments.
Callback NativeStandIn::Answering(const std::string& handler, const std::string& text) {
    return [handler, text] { Native::Send("SDKHandler", handler, text); };
}

// The game awaits only its latest request, so an earlier sheet has nobody left to answer.
void NativeStandIn::Ask(NativeSheet::Question question) {
    // The old sheet must go before the new one asks: releasing a video uncovers the game, which
    // would undo the cover of a new video.
    if (s_sheet) s_sheet->DestroyNow();
    s_sheet = Show("Sheet");
    s_sheet->Get<NativeSheet>()->Ask(std::move(question));
}

// Ahead of the game, which would close the window that waits for the answer.
void NativeStandIn::CancelSheetOnBack() {
    // The key is taken only while a sheet stands; otherwise it is left for the game.
    if (s_sheet && Input::TakeKey(Key::Back)) s_sheet->Get<NativeSheet>()->Cancel();
}

void NativeStandIn::Notify(const std::string& text) {
    if (m_notice) m_notice->DestroyNow();
    m_notice = Show("Notice");
    m_notice->GetInChildren<Label>()->SetText(text);
    m_notice->DestroyAfter(NoticeSeconds);
}

}  // namespace tuvo
