/*
 * Forwards the game's platform requests to static helper classes on the Java side. Most methods go
 * through Call, which names a Java method and passes its arguments, or through Ask, which also
 * turns the answer into a C++ type. Reminders and the microphone check use classes of their own.
 * The names and the order of the arguments are a contract with the Java code, so both sides have
 * to change together.
 */
#include "platform/variants/AndroidSDK.h"

#include "economy/SDKProduct.h"
#include "engine/native/Native.h"
#include "platform/SDKManager.h"

namespace tuvo {
namespace {

constexpr const char* VornSdkClass = "com.vornapix.VornSdk";
constexpr const char* NotifyClass = "com.vornapix.notification.NotifyUtil";
constexpr const char* MicphoneClass = "com.vornapix.tuvo.CheckRecordPermission";
constexpr Native::Activity Activity;
// CancelNotify clears this many ids whatever was scheduled, so a list given to SendNotify has to
// stay within it to be cancelled completely.
constexpr int MostReminders = 5;
constexpr int DiscountCodeOffset = 200;

Value Call(const std::string& method, const Args& args = {}) { return Native::Call(VornSdkClass, method, args); }

template <class T>
T Ask(const std::string& method, const Args& args = {}) {
    // If the answer is missing or has another type, the caller gets T's empty value: false, 0 or
    // an empty string. A switch that Java does not answer therefore reads as off.
    return Call(method, args).Or(T());
}

}  // namespace

void AndroidSDK::DoPay(int product) {
    const bool hasPopCode =
        product == SDKProduct::GiftVip || product == SDKProduct::GiftGrow || product == SDKProduct::GiftGunGun;
    // The suffix is joined as text, not added: a key of "12" would go out as "121". It needs both
    // the channel switch and one of the three gift products.
    Call("pay",
         {Activity, SDKProduct::Products.at(product).Key_ForAndroid + (isShowChannelPop() && hasPopCode ? "1" : "")});
}

void AndroidSDK::DoDiscountPay(int product) {
    // The offset is added to a number, so a key that does not parse starts no payment and gives no
    // message. A key of "15" would go out as "215".
    const std::optional<int> code = ParseInt(SDKProduct::Products.at(product).Key_ForAndroid);
    if (code) Call("pay", {Activity, ToText(*code + DiscountCodeOffset), true});
}

void AndroidSDK::SendNotify(const std::vector<PushData>& pushList) {
    int id = 0;
    for (const PushData& push : pushList) {
        // Ids follow the order of the list and start at 1, the same range that CancelNotify counts
        // through.
        Native::Call(NotifyClass, "sendDelayNotify",
                     {Activity, ++id, push.Title, push.Context, SDKManager::GameIcon, push.Sound, SDKManager::ClassName,
                      push.Time});
    }
}

// Ignores the list and works by id alone, so it also reaches reminders scheduled in an earlier
// run.
void AndroidSDK::CancelNotify(const std::vector<PushData>&) {
    for (int id = 1; id <= MostReminders; ++id) Native::Call(NotifyClass, "cancelDelayNotify", {Activity, id});
}

void AndroidSDK::MicphonePermission() { Native::Call(MicphoneClass, "check", {Activity}); }
// Compares the exact text, so a missing entry, "True" or "1" all leave the feedback off.
bool AndroidSDK::isShowFeedBack() { return GetMetaValue("VORNAPIX_FEEDBACK_TOGGLE") == "true"; }

bool AndroidSDK::isShowVantrelFM() {
    Log::Info("Vantrel电台控制开关调用...");
    return Ask<bool>("isVantrelFM");
}

bool AndroidSDK::IsShowWechatAds() {
    const bool shown = Ask<bool>("isShowWXApplet");
    Log::Info(Format("wechat canshow {}", shown));
    return shown;
}

// Starts a login and returns nothing, despite the name. The user id is asked for separately
// through getSnowUserid.
void AndroidSDK::GetDeviceId() { Call("login"); }
std::int64_t AndroidSDK::getSnowUserid() { return Ask<std::int64_t>("getSnowUserid"); }
void AndroidSDK::initSDK() { Call("initSDK", {Activity}); }
void AndroidSDK::loadResStart() { Call("loadResStart"); }
void AndroidSDK::loadResFinish() { Call("loadResFinish"); }
std::string AndroidSDK::GetMetaValue(const std::string& name) {
    return Ask<std::string>("getMetaData", {Activity, name});
}
std::string AndroidSDK::GetVersionName() { return Ask<std::string>("getVersionName", {Activity}); }
void AndroidSDK::restoreProduct() { Call("checkUnknownPay"); }
std::string AndroidSDK::getOperator() { return Ask<std::string>("getOperator"); }
// 0 can mean either that Java answered 0 or that it gave no usable answer, and the caller cannot
// tell the two apart. The same holds for GetAdsConfig.
int AndroidSDK::getButtonTxtConfig() { return Ask<int>("getButtonTxtConfig"); }
int AndroidSDK::GetAdsConfig() { return Ask<int>("getAdsServerConfig"); }
bool AndroidSDK::IsShowAds(const std::string& name) { return Ask<bool>("isAdsReady", {name}); }
void AndroidSDK::ShowAdsScene(const std::string& name) { Call("showAdsWithScene", {name}); }
void AndroidSDK::HideBannerAds(const std::string& name) { Call("hideWithScene", {name}); }
std::string AndroidSDK::GetSdcardPath() { return Ask<std::string>("getSDCardPath"); }
// Uses the same Java method name as ShareContext. The arguments tell the two apart: two here for
// an image, five there for a link with its text.
void AndroidSDK::ShareImage(const std::string& image) { Call("shareActionBoard", {Activity, image}); }
void AndroidSDK::ShareContext(const std::string& title, const std::string& context, const std::string& url,
                              const std::string& icon) {
    Call("shareActionBoard", {Activity, title, context, url, icon});
}
void AndroidSDK::ReflashPhoto(const std::string& path) { Call("sendRefreshPhotoBroadcast", {Activity, path}); }
void AndroidSDK::AskForNetwork() { Call("openNetSettings", {Activity}); }
void AndroidSDK::CallPhone(const std::string& num) { Call("callPhone", {num}); }
void AndroidSDK::CopyString(const std::string& str) { Call("copyContent", {str}); }
// Returns nothing, so the pasted text does not come back through this call.
void AndroidSDK::pasteContent() { Call("pasteContent"); }
bool AndroidSDK::hasNotchInScreen() { return Ask<bool>("hasNotchInScreen"); }
// Without a usable answer this is false.
bool AndroidSDK::ExitGame() { return Ask<bool>("exit", {Activity}); }
void AndroidSDK::MoreGame() { Call("moreGame", {Activity}); }
void AndroidSDK::openFeedback(const std::string& uid) { Call("openFeedback", {uid}); }
void AndroidSDK::checkFeedbackUnreadCount() { Call("checkFeedbackUnreadCount"); }
void AndroidSDK::Download(const std::string& url) { Call("download", {url}); }
void AndroidSDK::GoWechatApp(const std::string& appId, const std::string& userName) {
    Call("jumpwxApplet", {appId, userName});
}
bool AndroidSDK::IsShowGift() { return Ask<bool>("isShowGiftDialog", {Activity}); }
bool AndroidSDK::isDiscountShop() { return Ask<bool>("isDiscountShop"); }
bool AndroidSDK::isShowChannelPop() { return Ask<bool>("isShowChannelPop"); }
bool AndroidSDK::isShowMiguMonthGift() { return Ask<bool>("isShowMiguMonthGift"); }
bool AndroidSDK::isShowPromotion() { return Ask<bool>("isShowPromotion"); }
bool AndroidSDK::isShowGZH() { return Ask<bool>("isShowGZH"); }

}  // namespace tuvo
