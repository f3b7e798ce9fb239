#pragma once

#include "decor/edit/EditController.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

class CommonBuyBtn;
class CommonItemToggle;

// The panel of both edit screens: category buttons, arrows, and the selected item's name with its price or switch.
// Its buttons only fire game actions; it follows the controller's events.
template <class I, class C>
class EditWindow : public WindowBase {
public:
    using Item = std::shared_ptr<I>;

    // The category buttons. Each has a child "Highlight" that shows while its category is open.
    std::vector<Ref<SceneObject>> ButtonContainers;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void HideAllButtons(bool hide);

protected:
    void OnCreate() override;

    virtual tuvo::EditController<I, C>& EditController() const = 0;
    // Highlights the item's category and fills the bottom panel.
    void HandleOnSelected(const Item& item);

private:
    void EnableEventHooks();
    void ButtonCategorySelected(const C* category);
    void EnableBottomPanel(const Item& item);
    void DisableItemWithDelay();
    void CloseBottomPanel();
    void SetPanelTouchable(bool touchable);
    void RefreshLock();

    void HandleOnAddOnEnabled(const Item& item);
    void HandleOnAddOnDisabled(const Item& item);
    void HandleOnXpBoosterPressed(const Item& item);

    Ref<SceneObject> BottomPanel;
    Ref<Label> ItemLabel;
    Ref<Sprite> ItemIcon;
    Ref<SceneObject> LeftArrow, RightArrow, CloseBtn;
    Ref<CommonItemToggle> ItemSwitch;
    Ref<CommonBuyBtn> BuyBtn;
    Ref<SceneObject> Booster;
    Ref<Label> BoosterLabel;
    Ref<SceneObject> NewTag, LockedTag;
    Ref<Label> LockedLabel;
    // The item that the bottom panel describes, also while it lingers after a switch-off.
    AddOnPtr m_shownAddOn;
};

}  // namespace tuvo
