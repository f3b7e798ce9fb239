#pragma once

#include "farm/fields/FarmDataManagers.h"
#include "farm/fields/FarmField.h"

namespace tuvo {

class FarmWindow;

// The farm of the outdoor world. The same sixteen plots show the player's own farm or a friend's; the view reports
// taps, and this decides what they do and tells the view what to show.
class FarmManager {
public:
    static constexpr int MAX_FIELD_NUM = 16;

    // The planting voice has been heard since the seed shop opened.
    bool mPlaySeedSound = false;

    void Init();

    void EnterLocalMode();
    void EnterVisitMode(const std::vector<Cmd::PetLandInfo>& data);
    FarmMode Mode() const { return m_mode; }
    const std::deque<FarmField>& GetFields() const { return mFarmFields; }

    // These give -1 when there is no such plot.
    int GetFirstLockingFieldId() const;
    int GetFirstAvailabldFieldId() const;
    int GetFirstStealableFieldId() const;
    bool AllUnLock() const { return GetFirstLockingFieldId() < 0; }
    // Zero when an own crop is ripe, TimeSpan::Min() when none is watered.
    TimeSpan GetMatureRemain(DateTime now) const;
    // -1 for an unknown seed.
    static int GetFruitIdFromSeedId(int seedId);

    // Backups. The list has a 1 for each plot that was opened early; restoring it drops all crops.
    std::vector<Cmd::PetLandInfo> GetFarmLocalInfo() const { return mLocalDataMgr.GetFarmLocalInfo(); }
    std::vector<int> GetForceOpen() const;
    void SetForceOpen(const std::vector<int>& opened);

    // Whether this crop of another player can be taken.
    static bool CanSteal(const Cmd::PetBuildInfo& buildInfo);
    // A friend took from an own crop. False when that planting is gone or was robbed before.
    bool HandleFarmMessage(int index, int cropId, std::int64_t budTime);

    // The view is there only while the outdoor scene is loaded.
    Ref<FarmWindow> GetWindow() const { return m_window; }
    void SetWindow(Ref<FarmWindow> window);
    void DisAttachWindow();

    // What the player does.
    void OnLandClick(int index);
    void OnSeedClick(int seedId);
    void OnSeedAdsBtnClick(int seedId);
    void OnExpendConfirmClick();
    void OnAdsExpendConfirmClick();
    void OnExitFromSeedShop() { UnFocusField(); }
    void OnAccelerateClick(int index);
    void OnAdsAccelerateClick();
    void OnBuyClick();

private:
    void SetFields(const FarmDataMgrBase& data, bool isStartGrow);
    int FindField(const std::function<bool(const FarmField&)>& test) const;
    bool IsOwnFieldOpen(const FarmField& field) const;
    void OnAppResume();
    void OnCropInFieldStageChange(int index, FarmCropStage from, FarmCropStage to);
    void ShowHand();
    void PlantMatureCrop(int index, int seedId);

    void FocusField(int index);
    void UnFocusField();
    void HandleLockingField();
    void OpenField(int index, bool ring = true);
    void OpenFirstLockedField();
    void UnlockAllField();
    void Plant(int index, const FarmSeedTable& seed);
    void SeedAdsSucCallback(int seedId);
    void HandleFieldWithCrop(int index, FarmCrop& crop);
    void Water(int index, FarmCrop& crop);
    void Harvest(int index, const FarmCrop& crop);
    void OnAdsAccelerateSucback();
    void Ripen(int index);
    void TrySteal(int index, FarmCrop& crop);

    FarmLocalDataManager mLocalDataMgr{MAX_FIELD_NUM};
    FarmServiceDataManager mServiceDataMgr{MAX_FIELD_NUM};
    std::deque<FarmField> mFarmFields;
    FarmMode m_mode = FarmMode::Self;
    int mFocusIndex = -1;
    // The plot whose unlock offer stands, with the price that it shows.
    int mOfferedIndex = -1;
    Ref<FarmWindow> m_window;
};

}  // namespace tuvo
