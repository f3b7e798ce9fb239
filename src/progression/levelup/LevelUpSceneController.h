#pragma once

#include "rooms/TuvoSceneController.h"

namespace tuvo {

class LevelUpController;

// Lets the pet hold a birthday party in the level-up scene. Opening the gift ends it.
class LevelUpSceneController : public TuvoSceneController {
public:
    LevelUpSceneController() : TuvoSceneController(tuvo::Level::LevelUp) {}

    void OnExit(bool unload) override;
    void OnUpdate() override;

    void ShowBirthDayParty(bool show);
    bool IsPartyShow() const;
    void ResetTuvo();

    // Null while the scene is not loaded.
    Ref<LevelUpController> Controller;
};

}  // namespace tuvo
