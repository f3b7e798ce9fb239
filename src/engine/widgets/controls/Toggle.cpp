/*
 * Keeps an on or off state and shows the child that belongs to it; a click flips a toggle without
 * a group but can only turn on one that has a group.
 */
#include "engine/widgets/controls/Toggle.h"

namespace engine {

REGISTER_BEHAVIOUR(Toggle);

void Toggle::Describe(Fields& fields) {
    fields.Add("IsOn", m_on).Add("Group", Group).Optional("Change", Change);
    fields.Optional("On", m_onLook).Optional("Off", m_offLook);
}

void Toggle::OnCreate() { Show(); }
void Toggle::OnClick() { SetOn(Group != 0 || !m_on); }

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    if (on && Group != 0 && Object().Parent()) {
        for (const Ref<SceneObject>& sibling : Object().Parent()->Children()) {
            // The loop also meets this toggle, which is still off and so returns at once.
            if (const Ref<Toggle> other = sibling->Get<Toggle>(); other && other->Group == Group) other->SetOn(false);
        }
    }
    m_on = on;
    Show();
    Changed(on);
    Change({on});
}

void Toggle::Show() {
    if (m_onLook) m_onLook->SetActive(m_on);
    if (m_offLook) m_offLook->SetActive(!m_on);
}

}  // namespace engine
