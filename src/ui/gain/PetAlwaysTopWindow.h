#pragma once

#include "ui/WindowBase.h"
#include "ui/gain/GainTips.h"

namespace engine {
class TweenScale;
}

namespace tuvo {

class GainAnimControl;

// The clear overlay on which gains fly to their counters, where a "+N" tip appears as they arrive. `from` is a point
// of the outdoor scene while the player is outdoors, and otherwise one of the interface.
class PetAlwaysTopWindow : public WindowBase {
public:
    static constexpr const char* CoinSpriteName = "icon_01";
    static constexpr const char* DiamondSpriteName = "icon_02";
    static constexpr const char* ExpSpriteName = "icon_03";
    static constexpr const char* LandSpriteName = "pet_tudi";

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    // Where the icons fly: the world positions of the display's widgets.
    void SetBarnIconWorldPos(Vec3 position);
    void SetCoinIconWorldPos(Vec3 position) { Anchor(m_coin, position); }
    void SetDiamondIconWorldPos(Vec3 position) { Anchor(m_diamond, position); }
    void SetExpIconWorldPos(Vec3 position) { Anchor(m_exp, position); }
    void SetWardrobeWorldPos(Vec3 position) { mWardrobePos = {nullptr, ToOverlay(position)}; }
    void SetPetWorldPos(Vec3 position) { mPetPos = {nullptr, ToOverlay(position)}; }
    void SetParkWorldPos(Vec3 position) { mParkPos = {nullptr, ToOverlay(position)}; }
    // The same for widgets that the icons follow wherever they go, as when a resized window moves the display's
    // corners.
    void SetBarnIcon(Ref<SceneObject> icon) { Follow(m_barn, icon); }
    void SetCoinIcon(Ref<SceneObject> icon) { Follow(m_coin, icon); }
    void SetDiamondIcon(Ref<SceneObject> icon) { Follow(m_diamond, icon); }
    void SetExpIcon(Ref<SceneObject> icon) { Follow(m_exp, icon); }
    void SetWardrobe(Ref<SceneObject> target) { mWardrobePos.Follows = target; }
    void SetPet(Ref<SceneObject> target) { mPetPos.Follows = target; }
    void SetPark(Ref<SceneObject> target) { mParkPos.Follows = target; }

    // With a tip.
    void PlayGainAnim(const std::string& sprite, int count, Vec3 from);
    void PlayGainAnimWithExp(const std::string& sprite, int count, int exp, Vec3 from);
    void PlayExpAnim(int exp, Vec3 from);
    void PlayCoinAnim(int num, Vec3 from) { PlayMutiCoinAnim(num, 1, from); }
    void PlayDiamondAnim(int num, Vec3 from) { PlayMutiDiamondAnim(num, 1, from); }
    void PlayMutiCoinAnim(int num, int spriteNum, Vec3 from);
    void PlayMutiDiamondAnim(int num, int spriteNum, Vec3 from);

    // Without one.
    void PlayWardrobeAnim(const std::string& sprite, Vec3 from);
    void PlayPetAnim(const std::string& sprite, Vec3 from);
    void PlayParkAnim(const std::string& sprite, Vec3 from);
    // To a screen point. The arrival fires Level_Up_unlocak_farm (for the land sprite) or Level_Up_unlocak_pet.
    void PlayUnlockAnim(const std::string& sprite, Vec3 from, Vec3 localTo, int farmId);
    void PlayUnlockPetAnim(const std::string& sprite, Vec3 from, Vec3 localTo, int id);

    void PlayFloatingLabel(std::string_view text);

    // The place that the icons fly over is left: their counters are not in the next one. What they show was paid
    // when they set off.
    void CallOffFlights();

private:
    // A place to fly to, fixed or where a widget is now.
    struct Target {
        Ref<SceneObject> Follows;
        Vec3 Position{0};
    };
    // A counter, with the tips that wait for the icons on their way there.
    struct Counter {
        Ref<GainTips> Tips;
        Target Place;
        std::deque<GainTipsPara> Waiting;

        bool ShowNextTip();
    };

    void OnCreate() override;
    Vec3 ToOverlay(Vec3 worldPos) const;
    void Anchor(Counter& counter, Vec3 worldPos);
    void Follow(Counter& counter, Ref<SceneObject> widget);
    Vec3 At(Target& target) const;
    void LateTick() override;
    void OnGainAnimFinish(const std::string& sprite);
    void PulseBarn();

    Ref<GainAnimControl> GainAnimCtrl;
    Ref<SceneObject> FloatingLabel;
    Ref<TweenScale> BarnTweenScale;
    Counter m_barn, m_exp, m_coin, m_diamond;
    Target mWardrobePos, mPetPos, mParkPos;
    int unlockFarmId = 0;
    int unlockId = 0;
    bool unlockPet = false;
};

}  // namespace tuvo
