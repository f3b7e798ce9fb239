#pragma once

#include "pet/touch/TouchRemapper.h"

namespace engine {
class AudioSource;
class Particles;
struct RayHit;
}  // namespace engine

namespace tuvo {

class FoamControl;

// The bathroom's props and routines: soap leaves foam, each new foam cleans the pet a little, the shower head rinses
// it off; and the toilet visit.
class ShowerControl : public Behaviour {
public:
    // A wash that gains more than this pays, once a visit.
    static constexpr float GetGoldCleanliness = 0.7f;

    static inline Ref<ShowerControl> Instance;

    Ref<AudioSource> AudioSrc;
    // What a foam may leave floating.
    Ref<SceneObject> Bubble;
    // False while the pet lies on the floor.
    bool CanDoShower = true;
    bool IsPeeing = false;

    void Describe(Fields& fields) override;

    // The bathroom state's entry and exit.
    void Init();
    void ExitShower();
    // Touch layer 3.
    bool HandleTouch(const TouchData& touch);

    // Snaps the pet out of a pose in which it is asking for something.
    void CheckWanttoSate();
    void ShakeFoamOff();
    bool HasFoam() const { return !FoamList.empty(); }
    void DeleteAllFoam();
    void OnFoamGone(Ref<FoamControl> foam);

    // While the tutorial asks for a tap on the toilet, the pet waits beside it and leaves the toilet in view.
    void WaitBesideToilet();
    void StartPeeing();
    void PeeingEnd();
    // Cuts a visit short and leaves the pet where it is.
    void PeeingEndExit();
    void OpenFlashEffect();

private:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnRelease() override;

    bool PickUpProp(const Ray& ray);
    void PickUpSoap(const Ray& ray);
    void PickUpShower();
    void ReleaseSoap();
    void ReleaseShower();
    Routine ResetSoapPosition();
    Routine ResetShowerPosition();

    // The soap's move from where its finger was to `to`: a frame longer than a thirtieth of a second lathers the way
    // as the frames of thirty a second would have, so that a slow device lathers as much of the pet.
    void RubSoapTo(Vec2 to);
    void RubSoap(const Ray& ray, bool last);
    void RestSoap();
    void StopLathering();
    void LaySoapOn(Vec3 normal);
    void AddFoam(const RayHit& hit);
    void CountFoam();
    void CloseWash();
    void SettleWash();

    void DoShowering(const Ray& ray);
    void WetPet(bool underWater);
    float RinseDelay(const FoamControl& foam) const;
    float GetWaterLifeTime() const;
    Routine OpenFlashCleanEffect();

    void Flush();

    Ref<SceneObject> Shower, Soap, SoapParticle, FoamObj, ShowerWater, FlashEffect, FlashCleanEffect, GetGoldEffect;
    Ref<SceneObject> TuvoShadow;
    Ref<Particles> WaterParticle;
    float SoapResetTime = 0.3f;
    Vec3 SoapStartPosition{-0.637f, -0.2423f, -1.335f};
    Vec3 SoapStartScale{1.5f};
    Vec3 SoapStartRotation{46.6f, 29.3f, 40};
    Vec3 ShowerStartPosition{0, 1.3f, 0.35f};
    Vec3 ShowerHiddenPosition{0, 2.2f, 0.35f};
    // From the point three units along the finger's ray to the held head.
    Vec3 ShowerHoldOffset{0, -0.15f, 1};
    Vec3 PeeingPosition{0.25f, -0.24f, -0.33f};
    Vec3 WaitingPosition{0};

    bool isHoldSoap = false;
    bool isHoldShower = false;
    bool HidingShower = true;
    float TimeShowerheadAwayFromTuvo = 0;
    float TimeSoapIsNotMove = 0;
    // A frame in which the soap's finger does not move is a rest. The scene's own layer takes the report of a finger
    // that rests over the pet before this one, so the rest is told by the frames without a move.
    bool m_soapMoved = false;
    Vec2 m_soapFinger{0};

    // The washing progress from 0 to 1, and a copy that lags behind it to keep a showering period open.
    float TargetShoweringValue = 0;
    float CurrentShoweringValue = 0;
    bool FullyClean = false;
    int NumberOfFoamsToClean = 40;
    int CountFoams = 0;
    float StartBodyCleanliness = 1;
    std::vector<Ref<FoamControl>> FoamList;
};

}  // namespace tuvo
