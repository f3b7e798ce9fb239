/*
 * Turns a plot's look, a crop's stage or an effect's type into the path of a template and makes an
 * object from it. The ground is made on its own; crops, water icons and effects are instantiated
 * with the plot they belong to.
 */
#include "farm/fields/FarmResourceMgr.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"

namespace tuvo::FarmResourceMgr {
namespace {

const std::string MODEL_PATH = "Pet/Farm/";
const std::string EFFECT_PATH = "Effect/";

// FieldLook::Default has no ground, and at() throws for a missing key, so CreateField must not be
// asked for it.
const std::map<FieldLook, const char*> Grounds = {
    {FieldLook::Active, "yellowfeild"}, {FieldLook::Locking, "greenfield"}, {FieldLook::LockWithSign, "lockingfield"}};

const std::map<FarmEffectType, const char*> Effects = {
    {FarmEffectType::Water, "1001"},  {FarmEffectType::Plant, "1014"},   {FarmEffectType::GrowUp, "1005"},
    {FarmEffectType::Mature, "1007"}, {FarmEffectType::Harvest, "1006"}, {FarmEffectType::Unlock, "1005"}};

// Indexed by the stage's number, so the order must follow FarmCropStage: stages 0 and 1 share
// Primetype, and 5 gives Stolentype.
constexpr std::array ModelByStage = {&FarmSeedTable::Primetype, &FarmSeedTable::Primetype, &FarmSeedTable::Midtype,
                                     &FarmSeedTable::Soontype,  &FarmSeedTable::Finaltype, &FarmSeedTable::Stolentype};

}  // namespace

Ref<SceneObject> CreateField(FieldLook look) { return Resources::Instantiate(MODEL_PATH + Grounds.at(look)); }

Ref<SceneObject> CreateCrop(int cropId, FarmCropStage stage, Ref<SceneObject> plot) {
    const FarmSeedTable& seed = Main::Instance->TableManager->GetRow<FarmSeedTable>(cropId);
    return Resources::Instantiate(MODEL_PATH + seed.*ModelByStage.at(static_cast<int>(stage)), plot);
}

Ref<SceneObject> CreateWaterIcon(Ref<SceneObject> plot) {
    return Resources::Instantiate(MODEL_PATH + "icon_water", plot);
}

Ref<SceneObject> CreateEffect(FarmEffectType type, Ref<SceneObject> plot) {
    return Resources::Instantiate(EFFECT_PATH + Effects.at(type), plot);
}

}  // namespace tuvo::FarmResourceMgr
