/*
 * Fills an item cell with an atlas sprite at its natural size and a number, and activates the
 * cell's object; the icon's scale is set separately.
 */
#include "ui/helpers/NormalItemView.h"

namespace tuvo {

REGISTER_BEHAVIOUR(NormalItemView);

void NormalItemView::Describe(Fields& fields) { fields.Add("Icon", m_icon).Add("Label", m_label); }

void NormalItemView::UpdateView(std::string_view atlas, std::string_view spriteName, int num) {
    Object().SetActive(true);
    m_icon->Atlas = atlas;
    m_icon->SetSpriteName(spriteName);
    m_icon->UseNaturalSize();
    m_label->SetNumber(num);
}

void NormalItemView::SetIconScale(Vec3 scale) { m_icon->Object().SetLocalScale(scale); }

}  // namespace tuvo
