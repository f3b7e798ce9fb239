#pragma once

#include "engine/widgets/layout/ScrollView.h"

namespace engine {

// Makes the scroll view at or above its object come to rest with one of the object's children in its middle.
class CenterOnChild : public Behaviour {
public:
    float SpringStrength = 8;
    // A drag goes on to the next child at most, as pages do.
    bool Paging = false;
    Event<Ref<SceneObject>> Centered;

    void Describe(Fields& fields) override;

    Ref<SceneObject> CenteredObject() const { return m_centered; }
    void CenterOn(Ref<SceneObject> child);
    // Centres the child nearest to where the view is heading.
    void Recenter();

private:
    void OnBegin() override;
    ScrollView& Scroll() const;
    std::vector<Ref<SceneObject>> ChildrenInOrder() const;
    float PlaceOf(const SceneObject& child) const;
    Vec2 Range() const;

    Ref<SceneObject> m_centered;
};

}  // namespace engine
