#pragma once

#include <variant>
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace tuvo {

class RoomItem;
class WardrobeItem;
struct FoodTypeTable;

// Something that a level unlocks. A click leads to where it is sold, and from there back to the present state.
class UnlockCard : public TouchBehaviour {
public:
    using Unlock =
        std::variant<std::monostate, const FoodTypeTable*, std::shared_ptr<WardrobeItem>, std::shared_ptr<RoomItem>>;

    static constexpr float SlideTime = 0.8f;

    void Describe(Fields& fields) override;
    void SetData(Unlock unlock);
    // Waits off the screen, and slides in from there.
    void ResetAnimPosition();
    void PlayShowAnim(float delay);

    void OnClick() override;

private:
    void Show(const std::string& name, const std::string& icon);

    Ref<Label> NameLabel;
    Ref<Sprite> TypeIconSpr;
    Ref<SceneObject> Slider;
    Unlock mData;
};

}  // namespace tuvo
