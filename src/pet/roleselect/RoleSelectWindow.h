#pragma once

#include "core/UserManager.h"
#include "ui/WindowBase.h"

namespace engine {
class Sprite;
}

namespace tuvo {

// Asks for the year of birth, then lets the player call either pet to the door and take it home.
class RoleSelectWindow : public WindowBase {
public:
    static inline Ref<RoleSelectWindow> Instance;

    void Describe(Fields& fields) override;
    void OnActive() override;
    void OnClose() override;

    void SelectYearFinish(int year);
    void ArrowClick();
    void SelectRoleFinish();
    // Empty when the table of names is.
    static std::string GetRandomName();

    // For a template that shows copies of the two pets in place of the live one.
    void CreateTuvo();
    void TouchClick();
    void BigBtnClick() { ChooseAtOnce(UserManager::Role::Big); }
    void TwoBtnClick() { ChooseAtOnce(UserManager::Role::Two); }
    void DelayToBigTuvoPlay() { BringOn(*BigTuvo, *TwoTuvo); }
    void DelayToTwoTuvoPlay() { BringOn(*TwoTuvo, *BigTuvo); }

private:
    void OnCreate() override;

    void ShowRole(UserManager::Role shown);
    void GotoMain();
    static void ChooseAtOnce(UserManager::Role chosen);
    static void BringOn(SceneObject& entering, SceneObject& leaving);

    Ref<SceneObject> SelectYear, SelectRole, TopContainer;
    Ref<Sprite> TuvoName;
    Ref<SceneObject> BigTuvo, TwoTuvo;

    UserManager::Role role = UserManager::Role::Big;
    bool CanSelect = true;
    // From the confirmation until the window closes.
    bool m_walkingIn = false;
};

}  // namespace tuvo
