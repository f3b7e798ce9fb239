#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "album/travel/PhotoCompose.h"
#include "data/tables/PastimeTables.h"
#include "framework/Singleton.h"
#include "net/messages/Travel.h"

namespace tuvo {

// What the game knows of the player's outings between two answers of the server: the energy, with what was won on
// the device and not yet taken by the server, the photos brought back and the collection rewards claimed.
class TravelData {
public:
    static constexpr const char* AddEnergyKey = "Travel.AddEnergyKey";
    static constexpr const char* PhotoComposePath = "Travel/PhotoCompose";
    static constexpr int FullCountdown = 86400;

    using PhotoRows = std::vector<const TravelPhotoTable*>;
    using PhotoKinds = std::vector<std::pair<int, PhotoRows>>;

    TravelData();

    int energy = 0;
    int needAddEnergy = 0;
    int allPhotoNum = 0;
    std::vector<Cmd::PhotoInfo> photoList;
    std::int64_t addEnergyTime = 0;
    int currentReward = 0;
    int nextReward = 0;
    // Table rows, in table order; the animal kinds in the order of their first photo.
    std::vector<const TravelPhotoTable*> photoTable;
    std::vector<const TravelRewardTable*> rewardTable;
    PhotoKinds allphotoDict;

    // The server's count and the energy won since.
    int Energy() const { return energy + needAddEnergy; }
    void SetEnergy(int value);

    void AddNeedAddEnergy(int add);
    // The server took `acknowledged`; what was won after that report stays waiting.
    void ClearNeedAddEnergy(int acknowledged);
    void SetCurrentReward(int reward);
    int NextReward();
    // The row of the cached next threshold; null when there is none.
    const TravelRewardTable* GetCurrentRewardTable() const;
    // The row of the reward for that many photos.
    const TravelRewardTable* RewardRow(int threshold) const;
    bool CanGetReward();
    // The last row of the reward table has been claimed.
    bool AllRewardsClaimed() const;
    void LoadTableData();
    void AddPhoto(const Cmd::PhotoInfo& photo) { photoList.push_back(photo); }
    void SetAddEnergyTime(const std::string& val);
    // Seconds until the next free energy, as the window counts them down.
    int LevelTime() const;
    const PhotoCompose& GetPhotoCompose();

    int OwnedCount() const { return static_cast<int>(photoList.size()); }
    const TravelPhotoTable* PhotoRow(int id) const;

    // Read from the game's content on first use.
    std::shared_ptr<const PhotoCompose> photoCompose;

private:
    void StoreWaiting() const;
};

// The outings: energy, photos and rewards as the server tells them, and the two friends who run through the scene.
class TravelManager : public Singleton<TravelManager> {
public:
    static constexpr Vec3 TuvoInitPos{1.6f, 0, 0.5f};
    static constexpr Vec3 TenviInitPos{2.5f, 0, 0.5f};
    static constexpr float TuvoEndPos = -2.5f;
    static constexpr float TenviEndPos = -1.6f;
    static constexpr float RunTime = 3;
    static constexpr int TenviId = 905201;
    static constexpr int EnergyGift = 700028;
    static constexpr const char* ShadowPath = "Shadow/PetRoleShadow";

    TravelData data;
    Ref<SceneObject> TuvoObj, TenviObj;
    // Set by each outing that came back: it used the last energy.
    bool CheckTravel = false;

    void GetTravelData(bool stateChange);
    void InTravelScene();
    void ExitTravelScene();
    void StartRun();

    int Energy() const { return data.Energy(); }
    bool CanTravel() const { return Energy() > 0; }
    void SetEnergy(int num) { data.SetEnergy(num); }
    void ChangeEnergy(int num) { data.SetEnergy(data.energy + num); }
    void AddNeedAddEnergy(int num) { data.AddNeedAddEnergy(num); }
    void AddEnergyToService();
    // The server took the energy of the report in flight; more may have been won since it went out.
    void AddEnergyCallback(bool suc);
    void SetAddEnergyTime(const std::string& val) { data.SetAddEnergyTime(val); }
    int GetLeveTime() const { return data.LevelTime(); }
    void SetDataList(const std::vector<Cmd::PhotoInfo>& list, int all_num);
    void SetCurrentRewardID(int num) { data.SetCurrentReward(num); }

    void TravelCallback(bool success, const std::optional<Cmd::PhotoInfo>& photo);
    void GetReward();
    // The server granted the reward claimed for that many photos.
    void GetRewardSuc(int claimed);
    void ShowRewardWindow(int id, int num, bool isGet);
    std::string GetRewardIcon();
    int NeedNumReward();
    float CurRewardProgress();
    // What the reward bar says, and whether its reward waits to be claimed.
    std::string RewardCaption();
    bool RewardDue();

    const std::vector<Cmd::PhotoInfo>& GetPhotoList() const { return data.photoList; }
    const TravelData::PhotoKinds& GetAllPhotoData() const { return data.allphotoDict; }
    const PhotoCompose& GetPhotoCompose() { return data.GetPhotoCompose(); }
    // The shadow under each running friend, read on first use.
    Ref<SceneObject> ShadowObj();

private:
    Ref<SceneObject> m_ShadowObj;
    Ref<SceneObject> CreateRole(int id, Vec3 pos, Vec3 rot);
    static void Run(Ref<SceneObject> role, float endPos, Vec3 backPos);
};

}  // namespace tuvo
