#pragma once

#include "pet/AbstractCharacterController.h"

namespace tuvo {

class TuvoSlotController;

// The one pet on screen: loads its model, and shows it wherever it is not asleep in another room.
class CharacterController : public AbstractCharacterController {
public:
    static constexpr int ModelId = 901001;

    // The model's template, put here by the loading screen. It is only ever copied.
    Ref<SceneObject> CharacterObject;
    // Dresses the live model; null until that is loaded.
    Ref<tuvo::TuvoSlotController> TuvoSlotController;
    bool Hidden = true;
    bool ForcedHidden = false;

    // Makes sure that there is a live model. False when it keeps the one it has.
    bool Load(bool forceUpdate = false);
    void Unload() override;

    // False when nothing changed.
    bool Show();
    bool Hide();

    void OnGameStateEnter(const Level* level, bool forceUpdate = false);
    // A window that covered the room has closed.
    void BackFormWindow();

    bool IsForceHidden() const;
    // In one of the three other rooms.
    bool NotInBedroom() const;
};

}  // namespace tuvo
