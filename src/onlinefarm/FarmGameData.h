#pragma once

#include "framework/Singleton.h"
#include "onlinefarm/FarmMessage.h"

namespace tuvo {

class FarmGameControler;

// Coins on their way from a land to the counter. A flight that is cut short, by a reused coin, a closed window or
// the game pausing, still pays what it carried, and never twice. What is in the air is kept in the store with the
// land that gave it, so that a game killed before the coins land pays them at its next start.
class CoinPurse {
public:
    static constexpr const char* PrefPath = "Farm.CoinsInFlight";

    // Kept in the store with the frame, and so with the land that gave them.
    int Hold(int coins);
    // Credits one flight; nothing when it has been paid already.
    void Pay(int flight);
    void PayAll();
    int Held() const;
    // Pays what an earlier game left in the air.
    void PayStored();

private:
    void Store() const;

    std::map<int, int> m_flights;
    int m_next = 1;
};

// The online farm: the sixteen own lands, the seed bag and the farm messages, kept under one record.
class FarmGameData : public Singleton<FarmGameData> {
public:
    static constexpr const char* PrefPath = "Farm.FarmGameEntity";
    static constexpr int LAND_COUNT = 16;

    FarmGameEntity Entity;
    std::unique_ptr<FarmMessage> Message;
    std::unique_ptr<SeedBag> Bag;
    Ref<FarmGameControler> Controller;
    std::vector<std::shared_ptr<Land>> Lands;
    CoinPurse Coins;

    // Loads the record once; before the first farm request and before an account restore.
    void Init();
    bool IsInited() const { return m_isInited; }
    // The account restore's bag. It keeps the bag's window, and is stored.
    void LoadSeedBag(const std::vector<SeedEntity>& seeds);
    // The places of the lands that were opened early for coins, which the account's backup keeps.
    std::vector<int> ForceOpenPlaces() const;
    void ForceOpen(const std::vector<int>& places);
    // Every land operation counts towards the next backup, which goes with every fifth; changes of the bag do not.
    void Save(bool isUpload);
    // Crops sown after now, since the farm's clock went back, count as sown now, so that they ripen in their own time,
    // and their troubles come no later than their own time either.
    void KeepSowingsNotAfterNow();
    static void ClearPrefs();

    Land* GetLockingLand() const;
    bool IsPreLandOpen(const Land& land) const;
    void TryForceOpen(Land& land);
    // On a visited farm, points the hand at the first crop worth stealing.
    void CheckHandTips() const;

    // Whether this land is one of the own sixteen.
    bool IsOwn(const Land& land) const;
    // The farm window while it exists.
    FarmGameControler* Window() const { return Controller.Get(); }

private:
    friend class Singleton<FarmGameData>;
    FarmGameData() = default;

    void Load();
    void InitSeedBag(const std::vector<SeedEntity>& seeds);

    bool m_isInited = false;
};

}  // namespace tuvo
