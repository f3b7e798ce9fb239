#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Stacks the ladder's blocks by the numbers that their names spell, the largest on top.
class LevelGrid : public Grid {
protected:
    void Sort(std::vector<Ref<SceneObject>>& children) override;
};

// The ladder of all levels, with a marker on the pet's. A click on a level shows what it unlocks. Opened during a
// level-up, it lets the marker climb and then shows the new level's rewards.
class UpgradeWin : public WindowBase {
public:
    static int BlocksFor(int maxLevel);

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void OnCreate() override;
    void LateTick() override;

    void InitLevels();
    void InitSlot(SceneObject& slot, int level);
    void DrawLevel(int level, bool reached);
    SceneObject& ButtonOf(int level) const { return Levels.at(level - 1)->Object(); }
    void InitTuvo(int level);
    void JumpToLevel(int level);
    void LevelScrollMoving();
    Routine PlayUpgradeAni();
    Routine HoldParty();

    void OnLevelClick(Ref<SceneObject> button);
    void OnCloseBtnClick();

    Ref<LevelGrid> LevelsGrid;
    Ref<ScrollView> LevelSv;
    // Scenery before and behind the ladder, which moves as it scrolls.
    Ref<SceneObject> TopSv, BelowSv;
    // Takes the touches while the marker climbs.
    Ref<SceneObject> MaskCollider;
    Ref<SceneObject> TuvoTrans, LightTrans;

    std::vector<Ref<Sprite>> Levels;
    bool ShouldRePosition = false;
};

}  // namespace tuvo
