#pragma once

#include "farm/park/LandBase.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace tuvo {

class ParkViewManager;

// One land of the park on the screen: its sign, scaffold or ride, its stars, and the visitors' play there.
class LandItemView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Init(LandBasePtr land, Ref<SceneObject> ground, Ref<ParkViewManager> park);
    // A view that no land was bound to stays empty.
    void ShowLandItemView();
    // The marker shows only while the ride offers someone.
    void ShowCallMarker(bool allowed);
    void StopAnimation();
    void PlusOnClick();

    const LandBasePtr& LandBaseData() const { return m_landBase; }
    Ref<SceneObject> BuildingGo() const { return m_scaffold; }
    // The ride's seat; null when it has none.
    Ref<SceneObject> GuaDianTrans() const;
    int CurGameCharacterNum() const { return m_curGameCharacterNum; }

private:
    void OnCreate() override;
    void Tick() override;
    void OnRelease() override;

    void ShowScaffold(bool show);
    void ShowRide(bool show);
    void RemoveRide();
    void ShowStars();
    Ref<SceneObject> Place(Ref<SceneObject> original, Vec3 lift, Vec3 colliderSize, Callback onClick) const;
    void PlayRide(std::string_view state, bool click);

    void UnlockOnClick();
    void UnlockCallback();
    void BuildingDeviceOnClick();
    void AccelerateBuild() { ShowScaffold(false); }
    void UsingDeviceOnClick() { PlayRide("click", true); }
    Routine CallCharacterOnClick();
    void CharacterArriveGameEquipment(const Value& deviceId);
    Routine EquipPlayGameEnd(float seconds);
    void CharacterExitGameEquip();

    Ref<SceneObject> Lock;
    Ref<SceneObject> Plus;
    Ref<SceneObject> CallGo;
    Ref<SceneObject> StarSpr;
    Ref<SceneObject> BarFrame;
    Ref<Sprite> Bar;

    LandBasePtr m_landBase;
    Ref<SceneObject> m_landGo;
    Ref<ParkViewManager> m_parkViewManager;
    Ref<SceneObject> m_scaffold;
    Ref<SceneObject> UsingDeviceGo;
    std::vector<Ref<SceneObject>> m_stars;
    int m_curGameCharacterNum = 0;
    int m_curGameEquipID = 0;
    float m_timeLapsed = 0;  // since the last visitor began to play
};

}  // namespace tuvo
