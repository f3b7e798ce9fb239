#pragma once

#include "economy/Rewards.h"
#include "framework/Singleton.h"

namespace tuvo {

class WardrobeItemCategory;

// The promotion's lottery, paid with diamonds: a dear box and a cheap one. It stores nothing.
class WinterBoxManager : public Singleton<WinterBoxManager> {
public:
    enum class State { Common, Real };

    bool IsReal() const { return CurrentState == State::Real; }
    int GetOnePrice() const { return IsReal() ? 288 : 50; }
    int GetTenPrice() const { return IsReal() ? 2500 : 450; }
    std::string StateName() const { return IsReal() ? "实物抽奖" : "普通抽奖"; }

    // These grant the prizes; the caller has taken the price.
    void OpenOneBox();
    void OpenTenBox();

    // The prize for a roll from 0 to 9999.
    static Cmd::ExchangeItem GetRandomItemReal(int roll);
    static Cmd::ExchangeItem GetRandomItemCommon(int roll);
    // The category's first outfit that is for sale and not owned; the cheap box only gives those priced in coins.
    static std::optional<Cmd::ExchangeItem> GetRandomCloth(const WardrobeItemCategory* category, bool isCommon);

    State CurrentState = State::Real;
    RewardList ListReward;

private:
    void Draw(int times, const std::string& analyticsEvent);
};

}  // namespace tuvo
