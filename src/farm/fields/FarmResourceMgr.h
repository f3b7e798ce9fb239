#pragma once

#include "farm/fields/FarmCrop.h"

namespace tuvo {

// The ground of a plot.
enum class FieldLook { Default, Active, Locking, LockWithSign };
enum class FarmEffectType { Water, Plant, GrowUp, Mature, Harvest, Unlock };

// Makes what stands on a plot, from templates that are read once.
namespace FarmResourceMgr {

Ref<SceneObject> CreateField(FieldLook look);
Ref<SceneObject> CreateCrop(int cropId, FarmCropStage stage, Ref<SceneObject> plot);
Ref<SceneObject> CreateWaterIcon(Ref<SceneObject> plot);
Ref<SceneObject> CreateEffect(FarmEffectType type, Ref<SceneObject> plot);

}  // namespace FarmResourceMgr
}  // namespace tuvo
