#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"
#include "framework/SingletonBehaviour.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Makes the alphabet corner's host: always the second pet, in its own clothes, whatever pet the player has.
class AbcStudyManager : public Singleton<AbcStudyManager> {
public:
    static constexpr const char* Controller = "MovrixControl/AbcStudyController";

    Ref<SceneObject> GetTuvo(Ref<SceneObject> parent);

private:
    friend class Singleton<AbcStudyManager>;
    AbcStudyManager() = default;
};

// Where the corner's games are laid, in its scene.
class AbcStudyGameManager : public SingletonBehaviour<AbcStudyGameManager> {};

// Window 3913: the pet greets the player beside a row of letter games. Only the bubbles open a game so far.
class AbcStudyWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    void CloseBtnClick();
    // The bubble game's panel, laid in the scene once every window is shut; with no panel the window stays.
    void ChuiPaopao();
    void MiFeng() {}
    void PingGuo() {}
    void LiBao() {}
    void PingTu() {}
    void Xie() {}
    void PingXie() {}

    Ref<SceneObject> Tuvo() const { return tuvoObj; }

private:
    Ref<SceneObject> tuvoObj;
};

}  // namespace tuvo
