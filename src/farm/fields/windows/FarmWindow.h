#pragma once

#include "farm/fields/FarmFieldView.h"

namespace tuvo {

class FarmDetailWindow;
class FarmSeedShopWindow;

// The farm on the screen: sixteen plots, their marks, the seed shop and the crop's detail. It raises what the player
// does and shows what `FarmManager` tells it; it keeps no state of the farm.
class FarmWindow : public Behaviour {
public:
    // With a plot's index.
    Event<int> FieldClickEvent;
    Event<int> OnAccelerateClick;
    // With a seed's id.
    Event<int> SeedClickEvent;
    Event<int> AdsSeedClickEvent;
    Event<> OnExpendConfirmClick;
    Event<> OnAdsExpendConfirmClick;
    Event<> OnExitFromSeedShop;
    Event<> OnAdsAccelerateClick;

    // Null past the last plot.
    Ref<FarmFieldView> GetFieldView(int index) const;
    bool IsWaterIconActive(int index) const { return mFieldViews.at(index)->IsWaterIconActive(); }

    void UpdateViews(FarmMode mode);
    void Select(int index);
    void UnFocus();
    void CameraMoveTo(int index);
    void CloseSeedShop();

    void Plant(int index, const FarmSeedTable& seed);
    void Bud(int index);
    void ChangeCropStage(int index, int cropId, FarmCropStage stage);
    void SpeedUp(int index, const FarmSeedTable& seed);
    void Harvest(int index, const FarmSeedTable& seed, int gain);
    void Steal(int index, const FarmSeedTable& seed, int gain);
    void Expend(int index, bool ring = true);

    void ShowStealableHand(bool show, int index);
    void ShowExpendConfirmWindow(const FarmLandTable& plot);
    void CloseExpendConfirmWindow();
    void ShowTips(const std::string& tips);
    void ShowDetail(int index, const FarmCrop& crop);

private:
    void OnCreate() override;
    void Tick() override;
    void OnRelease() override;

    void InitResources();
    void InitWindows();
    Ref<SceneObject> CreateMark(Ref<SceneObject> original, Callback onClick = {});
    void Listen(bool listen);

    FarmFieldView& View(int index) const { return *mFieldViews.at(index); }
    Routine PlantSequence(int index, int cropId);
    void ShowOwnLooks(bool celebrate);
    void ShowVisitedLooks();
    void ShowUnlock(FarmFieldView& view, bool ring = true);
    void PlaceOnPlot(SceneObject& mark, int index) const;
    void CloseDetail();
    void FreshAccelerateAdsMark();
    void FreshAdsMark();

    void OnTouchOther(const Value& clicked);
    void OnLevelUpUnlock();
    void OnCameraMoveToFarm() { CameraMoveTo(0); }
    void OnSeedShopLeft();
    void OnPlantFinish();
    void OnWaterFinish();

    Ref<SceneObject> mFieldParent;
    std::vector<Ref<FarmFieldView>> mFieldViews;
    Ref<FarmSeedShopWindow> mSeedShopWindow;
    Ref<FarmDetailWindow> mDetailWindow;
    Ref<SceneObject> SelectedHighLitEffect;
    Ref<SceneObject> StealableHandEffect;
    Ref<SceneObject> AdsMark;
    Ref<SceneObject> AccelerateAdsMark;
    FarmMode currentMode = FarmMode::Self;
    int currentFieldId = -1;
    int m_shopPlot = -1;  // the plot that the seed shop was opened for
    float m_sinceMarks = 0;
    int m_stageRungFrame = -1;  // the frame in which a crop last rang its change of stage
};

}  // namespace tuvo
