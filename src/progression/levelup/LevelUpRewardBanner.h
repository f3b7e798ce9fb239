#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {

class PetAlwaysTopWindow;

// One award of the level's reward popup. It shows a seed or a building as what that produces.
class LevelUpRewardBanner : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ChangeInfo(int id, int num, const std::string& name);
    // Flies the icon to where the award is found from now on.
    void ShowAnim() const;

private:
    void FlyOutdoors(PetAlwaysTopWindow& overlay, Vec3 from) const;

    Ref<Sprite> IconSprite;
    Ref<Label> NameLabel;
    int m_awardId = 0;
    int m_shownId = 0;
    int m_num = 0;
};

}  // namespace tuvo
