#pragma once

#include "engine/animation/Animator.h"
#include "progression/signin/SignItem.h"
#include "ui/WindowBase.h"

namespace tuvo {

// The seven days of the sign-in round. Opened with true, it also presents today's reward, which is credited already.
class SignWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void UpdateView();
    void DescribeReward(const SignInTable& row);
    Routine PresentReward();
    void OnOk();
    void JumpToWardrobe(int clothId);

    std::vector<Ref<SignItem>> Items;
    Ref<SceneObject> RewardPanel, CloseButton;
    Ref<Sprite> RewardIcon;
    Ref<Label> RewardLabel, OkBtnName;
    // The stamp on today's cell.
    Ref<Animator> SignInEffect;
};

}  // namespace tuvo
