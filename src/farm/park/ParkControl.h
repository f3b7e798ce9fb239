#pragma once

#include "farm/park/LandBase.h"
#include "framework/Singleton.h"
#include "net/messages/PetWorld.h"

namespace tuvo {

class ParkShopWindow;
class ParkViewManager;

// The amusement park: three lands and the catalogue of rides. It runs in every game state, and never refuses an
// operation: its callers test and take the price.
class ParkControl : public Singleton<ParkControl> {
public:
    static constexpr const char* ParkKeyName = "ParkDataInfo";
    static constexpr const char* LandKeyName = "LandDataInfo";

    // Each reads as null while it does not exist.
    Ref<ParkShopWindow> ParkShopWin;
    Ref<ParkViewManager> ParkViewMana;

    void Init();
    void SaveParkData() const;
    void SaveLandData() const;
    // Constructions and offers are timed only while the park is on the screen.
    void InitTimer();
    void DestroyTimer();

    // The rides, by the level that unlocks them.
    const std::vector<ParkBasePtr>& ParkBaseInfo() const { return m_parkBaseInfo; }
    const std::vector<LandBasePtr>& LandBaseInfo() const { return m_landBaseInfo; }
    // These are null for an id that has none.
    ParkBasePtr FindDevice(int deviceId) const;
    LandBasePtr FindLand(int landId) const;
    bool AllUnLock() const;

    void BuyParkDevice(LandBase& land, const ParkBasePtr& device);
    void PutParkDevice(LandBase& land, const ParkBasePtr& device);
    void UpdateLandStatus(LandBase& land, LandStatus status);
    // Clears the first land, for the tutorial.
    void GuideInit();

    // For the visitors: the rides that work, where to stand for one, and who may be called after playing there (or 0).
    std::vector<int> GetKursaaDeviceID() const;
    Vec3 GetCurCharacterPos(int deviceId) const;
    int RangeCallCharacter(int deviceId) const;

    // Backups.
    std::vector<Cmd::PetLandInfo> GetParkLocalInfo() const;
    std::vector<int> GetParkBought() const;
    void SetParkBought(const std::vector<int>& ids, int isAllUnlock);
    // The ids of the open lands, by level or early for diamonds; opening them again brings each one's ride.
    std::vector<int> GetLandOpen() const;
    void SetLandOpen(const std::vector<int>& ids);

    // A friend's park. Its lands run no timers and are never stored.
    void GetParkVisitInfo(const std::vector<Cmd::PetLandInfo>& lands);
    void ExitVisitStatus() { m_isVisit = false; }
    bool IsVisit() const { return m_isVisit; }
    const std::vector<LandBasePtr>& VisitLandData() const { return m_visitLandInfo; }

    // Both do nothing while the park is not on the screen.
    void RedrawLand(const LandBase& land) const;
    void RedrawLands() const;

private:
    void LoadDevices();
    void LoadLands();
    void UpdateLandAndParkStatus();
    void OnLandBought(const Value& landId);
    void UnlockAllLand();
    void OpenEarly(LandBase& land);
    void CommitLand(const LandBase& land) const;
    void CommitUnlocks() const;

    std::vector<ParkBasePtr> m_parkBaseInfo;
    std::vector<LandBasePtr> m_landBaseInfo;
    std::vector<LandBasePtr> m_visitLandInfo;
    bool m_isVisit = false;
};

}  // namespace tuvo
