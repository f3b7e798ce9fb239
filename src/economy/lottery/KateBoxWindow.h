#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Marks a row of the chest's stone shop.
class KateMoonBuyBanner : public Behaviour {};

// The treasure chest, with its stone shop, its explanations and an endless strip of the prizes.
class KateBoxWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void OnCreate() override;
    void Tick() override;

    void GetOneClick();
    void GetTenClick();
    void GetDayRewardClick();
    void CloseBtnClick();
    void ShowPanel(Ref<SceneObject> panel, bool show);
    void BuyStones(int stones, int diamonds, const std::string& analyticsEvent);
    // Plays the click sound, unless a draw is being shown.
    bool AcceptClick() const;

    void Draw(int stones, const std::string& analyticsEvent);
    void ShowFree();
    void OnNewDay();
    void SetShowFree(bool free);
    void AdsDoneDel();

    void InitBox();
    void OpenBox(const Value& open);
    void ShowRewardWin();
    void Refresh();

    Ref<Label> NumLabel;
    Ref<SceneObject> GettedDayReward;
    Ref<SceneObject> DesPanel;
    Ref<SceneObject> RulePanel;
    Ref<SceneObject> ShopPanel;
    Ref<Animator> BoxAnim;
    Ref<SceneObject> BoxEffect;
    Ref<SceneObject> OneBtnLabel;
    Ref<SceneObject> FreeBtnLabel;
    // Its children are the prize pictures, 100 apart.
    Ref<SceneObject> RewardContainer;

    bool isShowFree = false;
    bool isShowReward = false;
    int m_MoveRewardIndex = 0;
    float m_MoveContaninerPosX = 0;
};

}  // namespace tuvo
