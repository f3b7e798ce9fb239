#include "engine/widgets/PaintAhead.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/sprites/Atlas.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

// What shows when the tree is shown as it is: hidden objects and disabled behaviours are left out.
void ListShown(const SceneObject& object, std::vector<Ref<Behaviour>>& shown) {
    for (const auto& behaviour : object.Behaviours()) {
        const bool paints = dynamic_cast<Widget*>(behaviour.get()) || dynamic_cast<ModelRenderer*>(behaviour.get());
        if (paints && behaviour->Enabled()) shown.emplace_back(behaviour.get());
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->ActiveSelf()) ListShown(*child, shown);
    }
}

bool PaintNow(Behaviour& behaviour) {
    if (const auto* widget = dynamic_cast<const Widget*>(&behaviour)) return widget->PaintAhead();
    return static_cast<const ModelRenderer&>(behaviour).PaintAhead();
}

}  // namespace

REGISTER_BEHAVIOUR(PaintAhead);

void PaintAhead::Describe(Fields& fields) { fields.Add("Templates", Templates).Add("Delay", Delay); }

void PaintAhead::OnActivate() { m_waited = 0; }

void PaintAhead::Tick() {
    // Without pictures being drawn there is no first one to spare, and painting a model would open a back end.
    if (!Graphics::IsOpen()) return;
    if (m_listedAt && *m_listedAt != Atlas::Forgettings()) {
        m_listedAt.reset();
        m_waiting.clear();
        m_waited = 0;
    }
    if (m_waited < Delay) {
        m_waited += Clock::UnscaledDeltaTime();
        return;
    }
    if (!m_listedAt) {
        m_listedAt = Atlas::Forgettings();
        for (const std::string& path : Templates) {
            if (const Ref<SceneObject> tree = Resources::LoadTemplate(path)) ListShown(*tree, m_waiting);
        }
        std::ranges::reverse(m_waiting);
    }
    while (!m_waiting.empty()) {
        const Ref<Behaviour> next = m_waiting.back();
        m_waiting.pop_back();
        if (next && PaintNow(*next)) return;
    }
}

}  // namespace engine
