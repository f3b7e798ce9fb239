#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The rules of the paid packages: what has been bought, the week cards and subscriptions with their daily claims, the
// free daily reward, and when the gift window may pop up. Dates follow the server's clock.
class GiftManager {
public:
    enum class Week { Diamond, Gold };

    void Init();
    void LoadGiftBuy();
    void ClearPrefs();

    // Records a paid package and grants it. A once-only package is granted once.
    void BuyGift(int id);
    bool IsBought(int id) const;
    // A package bought before a new install, as the server's copy of the account tells: marked as bought, as its
    // contents come back with the rest of the account, and not offered again.
    void RestoreBought(int id);
    // In ticks, when each pass that runs for a time ends (the week cards, the two subscriptions and the summoning
    // pass), then when those that pay daily were last claimed; a date never set is from long ago. Restored from the
    // server's copy of the account, each date is the later of the two.
    std::vector<std::int64_t> GetPaidDates() const;
    void RestorePaidDates(const std::vector<std::int64_t>& dates);
    bool IsBoughtAddon(int id) const;
    bool IsVip() const;
    const std::vector<std::string>& GetGiftBoughts() const { return GiftBoughts; }

    // The pass that summons every role in the pet world.
    void BuyAllRole(int minutes);
    void BuyAllRoleTenMinutes();
    bool IsBuyAllRole() const;

    // "IsBuy" tells that it is running, "IsGet" that today's part was claimed.
    void SaveWeek(Week week);
    bool IsBuyWeek(Week week) const;
    // When a week card or a subscription bought for a time ends; the smallest date for what never ran.
    DateTime RunsUntil(int product) const;
    bool IsGetWeek(Week week) const;
    void GetWeek(Week week);

    bool IsBuyMonth() const;
    bool IsGetMonth() const;
    void GetMonthGift();

    // Without `getReward` these start the subscription, whose first day came with the package.
    bool IsBuyMonthJidi() const;
    bool IsGetMonthJidi() const;
    void GetMonthGiftJidi(bool getReward);
    bool IsBuyPetJidi() const;
    bool IsGetPetJidi() const;
    void GetPetGiftJidi(bool getReward);

    void ShowDayReward();
    bool IsGetDayReward() const;
    void GetDayReward();
    bool IsOpenDayReward = false;

    // The game's answers to too few diamonds and too few coins.
    void OpenDiamondGift();
    void OpenCoinShop();
    // False, with the shop opened, when there are too few.
    bool SpendDiamondsOrOpenShop(int diamonds);
    // Unless forced, at most once in ten seconds.
    void ShowGiftWindow(int id, bool isForce);
    void ShowWeekGift(Week week);
    static int ProductOf(Week week);
    bool CanShowGift();
    bool IsOpenGiftWindow() const { return m_isOpenGiftWindow; }
    // The day's reward or a gift window is on show: what opens by itself in the rooms waits for it.
    bool IsGiftShowing() const { return IsOpenDayReward || m_isOpenGiftWindow; }
    void CloseGiftWindow() { m_isOpenGiftWindow = false; }
    void ClickUnlockAll();

    // Moments at which an offer may pop up.
    void FirstToMain();
    void MainAutoShowGift();
    void InWardrobe();
    void GoToPet();
    bool FirstInKitchen();
    void BackToMain();
    void VisitDone();
    void OpenGrowGift();
    void GiftCloseCallback();
    // The packages that pop up on first entries, in order.
    std::vector<int> AutoGift;

    // The gift for installing the partner's radio app.
    bool IsClickdeFmDownloaded() const;
    bool IsGetFMGift() const;
    void GetFMGiftSuc();
    static std::string DownloadFMURL();
    static std::string FMH5ActivityUrl();
    static std::string FMH5Url();

private:
    void BuyOnce(int id);
    void RecordBought(int id);
    // Marks as bought each outfit package whose outfits are all owned; true when one was marked.
    bool RecordPacksOwnedAlready();
    void TakeOwnedPacksOffSale();
    bool IsClaimedToday(const char* key) const;
    void Claim(const char* key);
    bool ReadGiftSwitch();
    bool IsThrottled() const;
    void JidiPetGiftClose();

    std::vector<std::string> GiftBoughts;
    // The day of each claim made in this run, which holds for that day even if its stored date is lost. A game left
    // open past midnight may claim again. A day stamped while the device's clock stood further ahead is brought back.
    mutable std::map<std::string, DateTime> m_claimedInThisRun;
    std::optional<double> openGiftTime;
    bool m_isOpenGift = false;
    bool m_isOpenGiftWindow = false;
    bool m_FirstInGame = true;
    bool m_FirstInMain = true;
    bool m_FirstInWardrobe = true;
    bool m_FirstInPet = true;
};

constexpr std::string_view EnumNames(GiftManager::Week) { return "Diamond Gold"; }

}  // namespace tuvo
