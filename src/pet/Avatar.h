#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Material;
}  // namespace engine

namespace tuvo {

// The root of a stand-alone copy of the pet, for windows and for scenes without the live pet. The copy stands still
// until it is given a graph. Whoever asked for it destroys it.
class Avatar : public Behaviour {
public:
    // The undressed pet of role `equipsDI`. Both builders answer the root, or null when there is nothing to copy.
    static Ref<SceneObject> Create(int baseID, int equipsDI, bool fromRoleSelect, std::string_view layer);
    // A pet as it is dressed now, but clean.
    static Ref<SceneObject> CreateFromObject(Ref<SceneObject> initGo, std::string_view layer);

    // The copy's own materials: the head, the eyes and the body.
    std::vector<std::shared_ptr<Material>> MaterialList;

    // The base resource that the copy was built from.
    int BaseResId() const { return m_baseResID; }
    void GetMaterial(std::vector<std::shared_ptr<Material>> materialList) { MaterialList = std::move(materialList); }

    Ref<Animator> ModelAnimator() const { return m_animator; }
    void SetMovrixControl(std::string_view path);
    void SelectPlayAnimation(std::string_view state);
    // Starts the bubble throw with this flag; `Message_BUBBLE_GAME` tells of its end.
    void PlayAnimation(std::string_view name);

private:
    void Tick() override;

    static Ref<Avatar> Wrap(Ref<SceneObject> copy, std::string_view layer);

    int m_baseResID = 0;
    Ref<Animator> m_animator;
    std::string m_animationName = "bubble_standby";
    bool m_bubble = false;
};

}  // namespace tuvo
