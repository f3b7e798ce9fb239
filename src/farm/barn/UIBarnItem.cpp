/*
 * Fills one barn cell with a stack of goods and reports taps on it. Init and ChangeNum keep the
 * stored stack and the labels in step, and a click sends the stack through the event bus.
 */
#include "farm/barn/UIBarnItem.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"

namespace tuvo {

REGISTER_BEHAVIOUR(UIBarnItem);

void UIBarnItem::Describe(Fields& fields) {
    fields.Add("NumLabel", NumLabel).Add("NameLabel", NameLabel).Add("Icon", Icon);
    fields.Handler("OnClick", this, &UIBarnItem::OnClick);
}

void UIBarnItem::Init(int id, const std::string& name, int num, int index, const std::string& icon) {
    m_stack = {id, num, index};
    NameLabel->SetText(name);
    Icon->SetSpriteName(icon);
    Icon->UseNaturalSize();
    ChangeNum(num);
}

void UIBarnItem::ChangeNum(int num) {
    // OnClick sends the stack, not the label's text, so both must change together.
    m_stack.Num = num;
    NumLabel->SetNumber(num);
}

void UIBarnItem::OnClick() {
    AudioManager::PlayClick();
    Main::Instance->EventBus->FireEvent(EventId::PET_BARN_ITEM_CLICK, m_stack);
}

}  // namespace tuvo
