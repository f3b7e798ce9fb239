#include "pet/CharacterEditor.h"

#include "engine/tween/Tween.h"
#include "pet/CharacterData.h"

namespace tuvo {

void CharacterEditor::Load(const SceneObject& modelTemplate) {
    Unload();
    Model = modelTemplate.Clone();
    Model->Name = modelTemplate.Name;
    Model->KeepAcrossScenes();
    CharacterData = Model->Get<tuvo::CharacterData>();
}

void CharacterEditor::Unload() {
    if (Model) Model->DestroyNow();
}

// The pet goes back to the origin, so its shadow must not finish a walk of its own.
void CharacterEditor::Reset() {
    SceneObject& shadow = *CharacterData->Shadow;
    Tween::KillAll(shadow);
    shadow.SetLocalPosition(Vec3(0));
    shadow.SetActive(true);
}

}  // namespace tuvo
