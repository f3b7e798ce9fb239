/*
 * Shows the booster text of an item in an effect that is destroyed after two seconds; a booster
 * below 1 shows nothing.
 */
#include "decor/addons/PlayEffectManager.h"

#include "engine/widgets/Label.h"

namespace tuvo {

constexpr float EffectSeconds = 2;

void PlayEffectManager::PlayBuyEffect(const AddOnPtr& item) {
    if (item->Booster() < 1) return;
    const Ref<SceneObject> effect = Resources::Instantiate("Effect/10001");
    effect->Find("UI_JY/Panel/Label")->Get<Label>()->SetText(item->BoosterText());
    effect->DestroyAfter(EffectSeconds);
}

}  // namespace tuvo
