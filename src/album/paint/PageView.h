#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace tuvo {

// What of a colouring page is in view: a holder inside the canvas that carries the page model, scaled and shifted so
// that the framed part of the page fills the canvas. Whatever the holder carries, and the rays cast through it, move
// with the view. The view has a size (1 for all of the page's height) and a middle, in parts of the page from its
// middle, y up.
class PageView {
public:
    static constexpr float CameraMoveTime = 1.0f;

    PageView() = default;
    // The tweens write back into the view.
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    // Makes the holder, named "PageView", inside `canvas`.
    void Create(Ref<SceneObject> canvas);
    const Ref<SceneObject>& Holder() const { return m_Holder; }

    // At once, or with the size and the middle each gliding there over `CameraMoveTime` when it changes.
    void Move(float size, Vec2 middle, bool now);
    float Size() const { return m_Size; }
    Vec2 Middle() const { return m_Middle; }
    // Where a point of the page, from its middle and without the view, is shown.
    Vec2 Show(Vec2 point) const;

private:
    void Apply();

    Ref<SceneObject> m_Holder;
    float m_Size = 1;
    Vec2 m_Middle{0};
    engine::Tween m_SizeTween, m_MoveTween;
};

}  // namespace tuvo
