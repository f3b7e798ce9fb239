#pragma once

#include "onlinefarm/FarmModel.h"

namespace engine {
class Collider;
class Label;
class Material;
class ModelRenderer;
class Panel;
class Sprite;
}  // namespace engine

namespace tuvo {

// One land of the farm scene: its ground, its crop's picture and signs, the timers that move an own crop on, and
// the short effects of what happens to it.
class LandView : public Behaviour {
public:
    static constexpr const char* CROP_TEX_PATH_PRE = "Farm/Textures/";

    void Describe(Fields& fields) override;

    // Binds the view and the land to each other, and lets go of the land shown before.
    void SetData(std::shared_ptr<Land> land);
    const std::shared_ptr<Land>& GetLand() const { return _land; }
    void UpdateView();
    void SetTimer();
    void SetDepth(int depth);
    void OnHover(bool isHover, bool isOpWithTools);
    void SetCollider(bool enabled);
    void ShowTips(bool isShow);
    void ShowHandTips(bool show);
    bool IsHealthy() const;
    bool IsTipsShowing() const;
    bool IsRipeGlowing() const;
    // The picture on show, for whoever checks the look.
    const std::string& CropPicture() const { return m_picture; }

    // What the land operations play; each flight carries coins the land has already held in the purse.
    void OnUnlock();
    // Also for a crop that a visitor steals: it goes in the same way.
    void OnHarvest(int flight);
    void OnWater(int flight);
    void OnKillInsects(int flight);

    // The picture of a crop at its stage: the seed's own, else the fixed one of the stage.
    static std::string PictureOf(const Crop& crop);
    // Hours, minutes and seconds of two digits at least; whole days count as hours.
    static std::string RemainText(TimeSpan remain);

private:
    void OnCreate() override;
    void Tick() override;
    void OnRelease() override;

    void PlayEffect(float delay, Ref<SceneObject> effect, float duration, std::function<void()> callback = {},
                    float delayToDeal = 0);
    void PlayFlyCoinAnim(int flight);
    void SetGrowTimer();
    void SetSickTimer();
    void GrowTimer();
    void SickTimer();
    void FillTips();
    void SetLandMaterial(const std::shared_ptr<Material>& material);
    Ref<SceneObject> MakeEffect(const Ref<SceneObject>& prefab);

    Ref<ModelRenderer> LandRender;
    std::shared_ptr<Material> Default;
    std::shared_ptr<Material> Locking;
    std::shared_ptr<Material> HighLight;
    Ref<engine::Panel> Panel;
    Ref<SceneObject> TipsPanel;
    Ref<Label> RemainTime;
    Ref<Sprite> RemainBar;
    Ref<SceneObject> Lock;
    Ref<ModelRenderer> CropRender;
    Ref<SceneObject> States;
    Ref<SceneObject> StateSpr1;
    Ref<SceneObject> StateSpr2;
    Ref<SceneObject> HandTips;
    Ref<Collider> StateCollider;
    Ref<Collider> CropCollider;
    Ref<SceneObject> Pb_WaterFinishEffect;
    Ref<SceneObject> Pb_KillInsectsFinishEffect;
    Ref<SceneObject> Pb_GrowUpEffect;
    Ref<SceneObject> Pb_HarvestEffect;
    Ref<SceneObject> Pb_MatureEffect;
    Ref<SceneObject> WaterFinishEffect;
    Ref<SceneObject> KillInsectsFinishEffect;
    Ref<SceneObject> GrowUpEffect;
    Ref<SceneObject> HarvestEffect;
    Ref<SceneObject> MatureEffect;
    // Opening a land plays the growth sparkle.
    Ref<SceneObject> UnlockEffect;

    std::shared_ptr<Land> _land;
    std::string m_picture;
    int m_effectCalls = 0;
};

}  // namespace tuvo
