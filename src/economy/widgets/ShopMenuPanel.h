/*
 * Declares a menu that is either shown or hidden, with IsShow as the state that ToggleMenu decides
 * by.
 */
#pragma once

#include "core/GameAction.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace tuvo {

// The main screen's menu of shops, whose entries pop up one after the other.
class ShopMenuPanel : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void ToggleMenu() { IsShow ? CloseMenu() : ShowMenu(); }
    void ShowMenu();
    void CloseMenu() { SetShown(false); }

    // Written by SetShown together with the two objects' active flags; setting it alone would send
    // ToggleMenu down the wrong branch.
    bool IsShow = false;

private:
    void OnCreate() override;

    void SetShown(bool shown);
    void Bind(Ref<SceneObject> button, GameAction action, bool closesMenu);
    Routine ShowItems();

    Ref<SceneObject> PanelBackground;
    Ref<SceneObject> MenuControllerRef;
    Ref<SceneObject> FoodShopBtn;
    Ref<SceneObject> FurnitureBtn;
    Ref<SceneObject> WardrobeBtn;
    Ref<SceneObject> CoinBtn;
    Ref<SceneObject> DiamondBtn;
    Ref<Label> FurnitureLabel;
    // The order here is the order in which the entries appear.
    std::vector<Ref<Animator>> ShowAnimator;
};

}  // namespace tuvo
