/*
 * Shares the game's link as text or as a QR code and pays for it. ShareBtn listens for the
 * platform's result, and ShareCallBack then gives the task progress, the first-share outfit and
 * the day's coins. SetData separately pays for visitors that the server reports. Encode draws the
 * code that the share window and the poster show.
 */
#include "platform/share/ShareManager.h"

#include <qrencode.h>

#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/addons/AddOnManager.h"
#include "economy/PurchaseManager.h"
#include "engine/render/Texture.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "platform/SDKManager.h"
#include "platform/WebPages.h"
#include "platform/share/ScreenShoot.h"
#include "platform/share/ShareWindow.h"
#include "progression/tasks/TaskManager.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

constexpr const char* Title = "国民动漫Dorvaki、Dorvemi、Tenvik，陪您欢乐闹翻天！";
constexpr const char* Pitch = "《我的DorvakiDorvemi》全新玩法重磅来袭！特色养成、温馨农场，超多玩法让您停不下来！";
constexpr int FirstShareOutfit = 9101401;
constexpr int DailyCoins = 100;
constexpr int CodeSize = 256;
constexpr int QuietModules = 4;

}  // namespace

void ShareManager::SetData(int allTimes, int dayTimes, int currentTimes) {
    AllTimes = std::max(allTimes, 0);
    DayTimes = std::max(dayTimes, 0);
    constexpr int Most = std::numeric_limits<int>::max() / CoinsPerVisitor;
    // Most is 214748364, so the product reaches at most 2147483640 and still fits an int. A
    // negative count pays 0.
    Main::Instance->PurchaseManager->BuyCoin(std::clamp(currentTimes, 0, Most) * CoinsPerVisitor);
    // Counters that come while the window is open show there at once, with the coins they brought.
    if (const Ref<ShareWindow> window = WindowManager::GetWindow(WindowType::ShareWindow).As<ShareWindow>();
        window && !window->Closed) {
        window->ShowCounts();
    }
}

void ShareManager::ClearPrefs() { UserPrefs::Remove(CurrentShareDayKey); }

void ShareManager::OpenShareWindow() const { WindowManager::OpenWindow(WindowType::ShareWindow); }

void ShareManager::ShareBtn() {
    // Registered before the share starts, so that a result that comes back at once is still heard.
    Main::Instance->EventBus->AddListener(EventId::SDK_SHARE, {this, &ShareManager::ShareCallBack});
    Main::Instance->SDKManager->ShareContext(Title, Pitch, shareUrl(), SDKManager::GameIcon);
}

// Registers no listener, so this method does not lead to the rewards in ShareCallBack.
void ShareManager::MiniGameShare(int score) const {
    const std::string text = Format("我在切水果游戏中获得了{}分，赶快来挑战我吧！点击前往下载。", score);
    Main::Instance->SDKManager->ShareContext(Title, text, shareUrl(), SDKManager::GameIcon);
}

void ShareManager::SharePaint(std::shared_ptr<Texture> texture) const {
    // The new object needs no owner here, because ScreenShoot destroys it after the capture.
    Resources::Instantiate("UI/ShareWindow/UI Root Shoot")->Get<ScreenShoot>()->Shoot(texture);
}

void ShareManager::ShareCallBack(const Value& state) {
    // Each press adds one listener and each result removes it, so a result is handled once.
    Main::Instance->EventBus->RemoveListener(EventId::SDK_SHARE, {this, &ShareManager::ShareCallBack});
    // A missing value or one that is not a string falls back to empty text and counts as a
    // failure.
    const bool shared = state.Or<std::string>("") == "ok";
    if (shared) Main::Instance->TaskManager->RefreshTask(DailyTaskID::ShareGame, 1);
    TipsWindow::Show(shared ? "分享成功！" : "分享失败！");
    if (!shared) return;
    // Stands before the daily check because it has its own flag and does not depend on whether
    // today's coins were paid.
    RewardFirstShare();
    if (TodayShared()) return;
    SetTodayShare();
    Main::Instance->PurchaseManager->BuyCoin(DailyCoins);
}

void ShareManager::RewardFirstShare() {
    // Despite the name, true means that the first share has already happened.
    if (Main::Instance->UserManager->IsFirstShare()) return;
    Main::Instance->UserManager->SetFirstShare(true);
    const AddOnPtr outfit = Main::Instance->AddOnManager->GetAddOn(FirstShareOutfit);
    if (outfit && !outfit->IsBought()) Main::Instance->AddOnManager->BuyAddOn(outfit, true);
}

bool ShareManager::TodayShared() const {
    return !ServiceTime::IsNewDaySince(ServiceTime::DayStampNotAfterNow(CurrentShareDayKey));
}

void ShareManager::SetTodayShare() { UserPrefs::SetDateTimeDirect(CurrentShareDayKey, ServiceTime::CurTime()); }

std::string ShareManager::shareUrl() const { return WebPages::Signed(WebPages::Url("/Dorve/index.html")); }
std::shared_ptr<Texture> ShareManager::GetEncodeTexture() const { return Encode(shareUrl(), CodeSize, CodeSize); }

// Every module is the same whole number of pixels wide, and what is left over widens the margin.
std::shared_ptr<Texture> ShareManager::Encode(const std::string& textForEncoding, int width, int height) {
    // Version 0 lets the library choose the smallest symbol that fits. It returns null if the text
    // cannot be encoded, and QRcode_free releases the result on every way out.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString8bit(textForEncoding.c_str(), 0, QR_ECLEVEL_L), QRcode_free);
    // With 37 modules and a size of 256, 37 + 2 * 4 is 45 and 256 / 45 gives 5 pixels per module.
    // The code is then 185 pixels wide, with a margin of 35. A result of 0 means no code, or one
    // too large for the picture.
    const int module = code ? std::min(width, height) / (code->width + 2 * QuietModules) : 0;
    if (module == 0) throw std::invalid_argument("The text does not fit into a QR code of this size");
    const auto picture = std::make_shared<Texture>(width, height, Color::White());
    const int side = code->width * module;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The division maps pixels back to modules: with 5 pixels per module and a width of
            // 37, y = 12 and x = 7 read index 2 * 37 + 1 = 75. The lowest bit of the byte marks a
            // dark module.
            const bool dark = code->data[y / module * code->width + x / module] & 1;
            if (dark) picture->SetPixel((width - side) / 2 + x, (height - side) / 2 + y, Color::Black());
        }
    }
    return picture;
}

}  // namespace tuvo
