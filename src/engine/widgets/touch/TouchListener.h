#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine {

// Lets code elsewhere listen to the touches on a widget:
//   TouchListener::Of(card).Clicked.Add({this, &Shop::OnCardClick});
class TouchListener : public TouchBehaviour {
public:
    Event<Ref<SceneObject>> Clicked;
    Event<Ref<SceneObject>, bool> Pressed;
    Event<Ref<SceneObject>, Vec2> Dragged;
    Event<Ref<SceneObject>> DragStarted;
    Event<Ref<SceneObject>> DragEnded;
    Event<Ref<SceneObject>, float> Scrolled;

    // The object's listener, added when it has none.
    static TouchListener& Of(Ref<SceneObject> object) { return *object->GetOrAdd<TouchListener>(); }

    void OnPress(bool pressed) override { Pressed(Object(), pressed); }
    void OnClick() override { Clicked(Object()); }
    void OnDragStart() override { DragStarted(Object()); }
    void OnDrag(Vec2 pixels) override { Dragged(Object(), pixels); }
    void OnDragEnd() override { DragEnded(Object()); }
    void OnScroll(float notches) override { Scrolled(Object(), notches); }
};

}  // namespace engine
