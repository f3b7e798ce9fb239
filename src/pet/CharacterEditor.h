#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class CharacterData;

// Owns the live copy of the pet model, which outlasts scene loads.
class CharacterEditor {
public:
    Ref<SceneObject> Model;
    Ref<tuvo::CharacterData> CharacterData;

    void Load(const SceneObject& modelTemplate);
    void Unload();
    void Reset();
};

}  // namespace tuvo
