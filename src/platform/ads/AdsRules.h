#pragma once

#include "platform/ads/AdsManager.h"

namespace tuvo {

// How often one placement may be watched, and where its views are stored.
struct AdsRule {
    static constexpr int NoCap = 0;

    std::string Placement;
    std::string TimeKey;  // empty when nothing is booked
    std::string NumKey;   // empty when views are not counted
    int Cap = NoCap;
    int CoolSeconds = 0;
    bool WaitsForCoolDown = true;
    // In place of `CoolSeconds`, for a rest that the game's configuration sets and that is read at each view.
    int (*ConfiguredCoolSeconds)() = nullptr;

    // Null for the kinds that have no placement of their own.
    static const AdsRule* Of(AdsManager::AndroidAdsType type);
    static const AdsRule& Of(AdsRewardType type);
    static const AdsRule& Travel();
    static const AdsRule& Pet();
    // Under the keys that are made from the placement's name.
    static AdsRule Named(const std::string& placement, int cap = NoCap, int coolSeconds = 0);
    // The rule of a placement that features name themselves.
    static AdsRule OfPlacement(const std::string& placement);
    static void ResetCapsOfEarlierDays();

    int Views() const;
    void SetViews(int views) const;
    bool IsUnderCap() const { return Cap == NoCap || Views() < Cap; }
    // Never more than a whole rest from now.
    std::int64_t CoolEnd() const;
    void SetCoolEnd(std::int64_t time) const;
    std::int64_t CoolLeft() const;
    int RestSeconds() const { return ConfiguredCoolSeconds ? ConfiguredCoolSeconds() : CoolSeconds; }

    // Records a view.
    void Book() const;
};

}  // namespace tuvo
