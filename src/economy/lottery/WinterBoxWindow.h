#pragma once

#include "economy/lottery/WinterBoxManager.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace tuvo {

// The promotion's two boxes: the chosen one stands large in the middle, the other waits at the side.
class WinterBoxWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    struct Box {
        Ref<Animator> Model;
        Ref<SceneObject> ClickObj;
        Ref<SceneObject> PrizeList;
        float SideX = 0;
        Color LabelColor;
    };

    Box& Selected() { return WinterBoxManager::Instance().IsReal() ? m_real : m_common; }
    Box& Other() { return WinterBoxManager::Instance().IsReal() ? m_common : m_real; }
    bool IsBusy() const { return isShowReward || isChangeBox; }

    void SetState();
    void ChangeTo(WinterBoxManager::State state);
    void ChangeDone();

    void BuyOneTime();
    void BuyTentime();
    void CloseBtnClick();
    void OpenBox();
    void CloseBox();
    void ShowReward();

    Box m_real{{}, {}, {}, -200, Color::Hex(0xff4463)};
    Box m_common{{}, {}, {}, 200, Color::Hex(0xef9a05)};
    Ref<Label> CouldLabel;
    Ref<Label> OneTimeLabel;
    Ref<Label> TenTimeLabel;
    Ref<SceneObject> DesWindow;
    Ref<SceneObject> RuleWindow;
    Ref<SceneObject> OpenEffect;
    // Takes the name plate away while the boxes change places.
    Ref<TweenPosition> tp;

    bool isShowReward = false;
    bool isChangeBox = false;
};

}  // namespace tuvo
