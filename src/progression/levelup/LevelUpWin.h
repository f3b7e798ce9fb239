#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/levelup/LevelUpHelper.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Celebrates a new level: a copy of the pet cheers while the awards slide by. It closes itself after the last.
class LevelUpWin : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void CopyPet();
    void ShowAward();
    void MoveOut();

    Ref<SceneObject> AwardBanner, PetPlace;
    Ref<Label> LevelLabel, NameLabel;
    Ref<Sprite> IconSprite;

    std::vector<LevelUpAward> m_Awards;
    size_t curIndex = 0;
};

}  // namespace tuvo
