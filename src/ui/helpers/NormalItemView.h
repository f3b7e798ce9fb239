#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/Prelude.h"

namespace tuvo {

// A cell with an item's icon and count.
class NormalItemView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void UpdateView(std::string_view atlas, std::string_view spriteName, int num);
    void SetIconScale(Vec3 scale);

private:
    Ref<Sprite> m_icon;
    Ref<Label> m_label;
};

}  // namespace tuvo
