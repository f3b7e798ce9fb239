/*
 * Holds the state of one race as the player sees it, from the countdown through the run to the
 * paid result. OnOpen sets the countdown and the tap timer anew.
 */
#pragma once

#include "pet/ExitQuestionHold.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class Material;
class Sprite;
class SteeringAgent;
class Tweener;
}  // namespace engine

namespace tuvo {

// Counts a race down, lets the player tap the pet faster, and shows and pays the result. Arguments: the two racers.
class PetRaceWindow : public WindowBase {
public:
    static constexpr int LoserReward = 10;
    static int WinnerReward(int level);

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;
    void OnDeactive() override;
    void OnRelease() override;

private:
    void Tick() override;
    void TimeCount();
    void StartRunning();
    void RaceButtonClick();
    void CheckTime();
    void ShowSpeed();

    void ShowResult(const Value& won);
    void CreateRole(bool won);
    void AdsBtnClick();
    void ShowDoubled();

    Ref<SceneObject> RaceStart, RaceButton, Effect, RaceEffect, RaceResult, AdsBtnObj, Stage;
    Ref<Sprite> CountSprite, ResultTex, ResultSprite;
    Ref<Label> ResultLabel;
    std::string WinTex, LoseTex;
    std::shared_ptr<Material> Mat1, Mat2;
    Ref<Tweener> TweenPos;

    // First the player's pet, which the button drives, then its opponent.
    Ref<SteeringAgent> m_Role1Nav, m_Role2Nav;
    Ref<SceneObject> m_RaceEffect, m_RoleObj;
    // Set to 4 on opening and lowered by each TimeCount; above 0 the racers still wait.
    int Count = 0;
    // Seconds since the last tap, added up by CheckTime in steps of 0.1.
    float m_LastButtonClick = 0;
    // What one payment is worth, before any doubling.
    int reward = LoserReward;
    ExitQuestionHold m_exitQuestion;
};

}  // namespace tuvo
