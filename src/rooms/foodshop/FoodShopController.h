#pragma once

#include "ui/WindowBase.h"

namespace engine {
class CenterOnChild;
class ScrollView;
class TweenPosition;
class WrapContent;
}  // namespace engine

namespace tuvo {

class FoodPageView;

// The food shop's window: a menu of the five food types slides away from an endless row of their pages, and what is
// bought piles up in the basket.
class FoodShopController : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // The picture that the next purchase sends flying.
    void SetAnimationObject(Ref<SceneObject> picture) { m_animationObject = picture; }
    void PlayItemBoughtAnimation();

private:
    void OnCreate() override;
    void LateTick() override;

    void initPages();
    void initAnimation();
    void FitToScreen(float spacing);
    void ShowPages();
    void UpdateMainIconBtns();
    void ActiveDelayDeal();
    void GoToShop(int type);
    bool IsSliding() const;
    void TurnTo(int page);
    int CurrentPage() const;
    void ReCycle();
    Vec3 GetRandomTargetPos() const;

    void OnButtonTypeSelect(Ref<SceneObject> button);
    void OnIconBtnClick(Ref<SceneObject> icon);
    void OnButtonCloseClick();

    Ref<ScrollView> PageScrollView;
    Ref<CenterOnChild> PageCenter;
    Ref<engine::WrapContent> WrapContent;
    Ref<TweenPosition> tweenPositionMain, tweenPositionPages;
    Ref<SceneObject> BoughtAnmationPanel, BottomLeft, TopRight;
    // One of each for every food type.
    std::vector<Ref<FoodPageView>> mPages;
    std::vector<Ref<SceneObject>> mIcons, mTypeButtons;
    float IconSpacing = 150;

    float mViewWidth = 0;
    int m_openedFrame = 0;
    Ref<SceneObject> m_animationObject;
    std::vector<Ref<SceneObject>> mBoughtObjects;
};

}  // namespace tuvo
