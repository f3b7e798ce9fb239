#pragma once

#include "farm/pasture/PastureData.h"
#include "net/messages/PetWorld.h"

namespace tuvo {

class PastureItem;

// The pasture's twelve slots while the outdoor scene is loaded: the player's own, or a friend's. The static
// operations work on the stored record, with or without the scene.
class PastureController : public Behaviour {
public:
    static constexpr const char* MailServicePrefs = "PastureLoaclData.Info";
    static constexpr int PastureNum = 12;
    // The land id and the building id of the first slot; the others count on from them.
    static constexpr int GUID = 111001;
    static constexpr int DATA_ID = 9317101;
    static constexpr int BuildingIdOf(int guid) { return guid - GUID + DATA_ID; }

    static inline Ref<PastureController> Instance;

    void Describe(Fields& fields) override;

    // Backups.
    static std::vector<Cmd::PetLandInfo> GetPetLandInfo();
    static std::vector<int> GetPastureBought();
    // One flag a building, as for those bought: its place is open, by level or early for diamonds.
    static std::vector<int> GetPastureUnlocked();
    static void SetPastureBought(const std::vector<int>& bought, int isAllUnlock,
                                 const std::vector<int>& unlocked = {});

    static bool AllUnLock();
    // Zero when a product is ripe, TimeSpan::Min() when nothing is being made.
    static TimeSpan GetRipenPlantTime();
    // 0 for an unknown building.
    static int GetProduceID_ByBuilding(int buildid);
    // Whether this building of another player has something to take.
    static bool CanSteal(const Cmd::PetBuildInfo& buildInfo);
    // A friend took from an own building. False when that production is over or was robbed before.
    static bool VisiterSteal(int guid, int bildid, std::int64_t time);
    // Leaves the first slot unbought, for the tutorial.
    static void GuideSetData();
    static void RemoveData();

    // The buildings of the scene; null for an id that has none.
    Ref<PastureItem> GetItemById(int id) const;
    Ref<PastureItem> GetPastureItemByGUID(int guid) const;
    int GetPastureItemDataID_ByGUID(int guid) const;
    void UpdatePastureItem(int guid, int lv);
    void DirectlyProduce(int guid, int lv);
    void PastureItemCompleteImmediately(int guid);

    // A copy of the slot's record; on a visit it is made up from the friend's land.
    PastureItemData GetPastureItemData_ByGUID(int guid) const;
    // Changes the slot's record and stores it. On a visit it does nothing.
    void SetPastureItemData(int guid, const std::function<void(PastureItemData&)>& change);
    void SetPastureItemData_State(int guid, PastureItemState state);
    void SetPastureItemData_IsUnlock(int guid);

    // Visits.
    bool VisitMode() const { return m_visitMode; }
    void VisiterUpdatePasture(const std::vector<Cmd::PetLandInfo>& info);
    void VisiterUpdatePasture();
    void VisiterUpdatePasture(const std::vector<int>& guids, int lv);
    void UnVisiterUpdatePasture(const std::vector<int>& guids, int lv);
    // Whether the visitor may still take from this slot, and noting that they did.
    bool IsHarvest(int guid) const;
    void CountSteal(int guid);
    // For trying things out: switches between the own pasture and a made-up friend's.
    void Visit();

private:
    void OnCreate() override;
    void OnRelease() override;
    void KeepStartsNotAfterNow();

    static PastureLocalData LoadStored();
    static PastureLocalData LoadPastureLocalData(int count);
    static void SavePastureLocalData(const PastureLocalData& data);

    void SetPastureItemData_AllUnlock();
    const Cmd::PetBuildInfo* VisitedBuilding(int guid) const;

    std::vector<Ref<PastureItem>> PastureItemList;
    PastureLocalData m_pastureLocalData;
    bool m_visitMode = false;
    std::vector<Cmd::PetLandInfo> m_petLandInfoList;
};

}  // namespace tuvo
