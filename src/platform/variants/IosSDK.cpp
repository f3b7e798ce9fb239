/*
 * Sends shares to the native share board and turns the board's answer into an SDK_SHARE event on
 * the event bus. Both share methods log through FixedAnswers first and then open the same board
 * with different slots filled.
 */
#include "platform/variants/IosSDK.h"

#include "core/Main.h"
#include "engine/native/Native.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "platform/SDKHandler.h"
#include "platform/SDKManager.h"

namespace tuvo {
namespace {

constexpr int ShareSucceeded = 200;

void sharecallback(int code) {
    Log::Info(Format("Share sharecallback {}", code));
    Main::Instance->EventBus->FireEvent(EventId::SDK_SHARE, code == ShareSucceeded ? "ok" : "fail");
}

// Fires no event, so a listener to SDK_SHARE hears nothing from a dismissal.
void dismisscallback() { Log::Info("share  dismiss"); }

// The arguments are positional: targets, text, image, title, url, then the two delegates. A slot
// without content is passed as an empty string so that the later ones keep their places.
void OpenShareBoard(const std::string& text, const std::string& image, const std::string& title,
                    const std::string& url) {
    Native::Call("ShareBoard", "open",
                 {"QQ,QZONE,WEIXIN,WEIXIN_CIRCLE", text, image, title, url, IosSDK::ShareResult(&sharecallback),
                  IosSDK::ShareDismissed(&dismisscallback)});
}

}  // namespace

IosSDK::IosSDK() : FixedAnswers(Settings::Get("publish.ios.umeng_appkey", "a0e7e07c92c09c54fd08d750"), "appstore") {}

void IosSDK::pasteContent() { SDKHandler::Instance->PasteContent("ios"); }

// The qualified call runs the base version, which just logs; unqualified it would call itself
// without end.
void IosSDK::ShareImage(const std::string& image) {
    FixedAnswers::ShareImage(image);
    OpenShareBoard("", image, SDKManager::GameName, "");
}

void IosSDK::ShareContext(const std::string& title, const std::string& context, const std::string& url,
                          const std::string& icon) {
    FixedAnswers::ShareContext(title, context, url, icon);
    OpenShareBoard(context, "", title, url);
}

}  // namespace tuvo
