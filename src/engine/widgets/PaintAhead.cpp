#include "engine/widgets/PaintAhead.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

// What shows when the tree is shown as it is: hidden objects and disabled widgets are left out.
void ListShown(const SceneObject& object, std::vector<Ref<Sprite>>& sprites) {
    for (const auto& behaviour : object.Behaviours()) {
        if (auto* sprite = dynamic_cast<Sprite*>(behaviour.get()); sprite && sprite->Enabled()) {
            sprites.emplace_back(sprite);
        }
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->ActiveSelf()) ListShown(*child, sprites);
    }
}

}  // namespace

REGISTER_BEHAVIOUR(PaintAhead);

void PaintAhead::Describe(Fields& fields) { fields.Add("Templates", Templates).Add("Delay", Delay); }

void PaintAhead::OnActivate() { m_waited = 0; }

void PaintAhead::Tick() {
    if (m_waited < Delay) {
        m_waited += Clock::UnscaledDeltaTime();
        return;
    }
    if (!std::exchange(m_listed, true)) {
        for (const std::string& path : Templates) {
            if (const Ref<SceneObject> tree = Resources::LoadTemplate(path)) ListShown(*tree, m_sprites);
        }
        std::ranges::reverse(m_sprites);
    }
    while (!m_sprites.empty()) {
        const Ref<Sprite> sprite = m_sprites.back();
        m_sprites.pop_back();
        if (sprite && sprite->PaintAhead()) return;
    }
}

}  // namespace engine
