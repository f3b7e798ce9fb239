#pragma once

#include "economy/ItemId.h"
#include "economy/Rewards.h"
#include "framework/Singleton.h"

namespace tuvo {

// The treasure chest: a lottery paid with moon stones, with a reward of its own each day. Prizes are granted at once.
class KateBoxManager : public Singleton<KateBoxManager> {
public:
    static constexpr int MoonStoneID = ItemId::MoonStone;
    // The chest's rare prize.
    static constexpr int NaiNiuId = ItemId::CowCostume;
    static constexpr int OneDrawStones = 1;
    static constexpr int TenDrawStones = 8;

    KateBoxManager();

    int MoonStoneNum() const;
    void SetMoonStoneNum(int num);
    void BuyMoonStone(int num) { SetMoonStoneNum(MoonStoneNum() + num); }
    // Draws once or ten times. False for too few stones, and for a number that is neither price.
    bool UseMoonStone(int num);

    // These cost nothing, and fire `KATE_OPEN_BOX`.
    void GetOneBox() { Draw(1); }
    void GetTenBox() { Draw(10); }
    static Cmd::ExchangeItem GetRandomId();
    // The prize for a roll from 0 to 9999.
    static Cmd::ExchangeItem PrizeFor(int roll);

    // Once taken, it stays taken for the rest of the day, even under a clock set back.
    bool IsGetDayReward() const;
    void GetDayReward();

    // The chest's own limit on advertisements: a count for each day, and a rest after each.
    void InitAdsTime();
    void SetAdsTime(int times);
    std::int64_t GetAdsCoolTime() const;
    void SaveAdsCoolTime(std::int64_t unixTime);
    bool AdsCoolDone() const;
    bool AdsReady() const;

    // What the last draw or daily reward gave.
    RewardList ListReward;

private:
    void Draw(int times);

    // When the daily reward was taken in this run: it holds for that day, and a game left open past midnight may
    // take the next day's. A day stamped while the device's clock stood further ahead is brought back.
    mutable std::optional<DateTime> m_currentIsGet;
};

}  // namespace tuvo
