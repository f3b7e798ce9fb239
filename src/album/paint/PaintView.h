#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace tuvo {

// What of the page the colouring page shows: a size, the part of the page's height in view (1 for all of it), and the
// middle of the view, in parts of the page from its middle, y up. It scales and shifts the holder of the page model,
// so whatever the holder carries, and the rays cast through it, move with the view.
class PaintView {
public:
    static constexpr float MoveTime = 1.0f;

    // `pageSize`: the page model's width in the holder's parent.
    PaintView(SceneObject& holder, float pageSize);
    ~PaintView();
    PaintView(const PaintView&) = delete;
    PaintView& operator=(const PaintView&) = delete;

    // At once, or with the size and the middle each gliding there over `MoveTime` when it changes.
    void Move(float size, float x, float y, bool immediate);

    float Size() const { return m_size; }
    Vec2 Middle() const { return m_middle; }
    // Where a point of the page, in the holder's parent without the view, is shown.
    Vec2 Show(Vec2 point) const;

private:
    void Apply();

    SceneObject& m_holder;
    float m_pageSize;
    float m_size = 1;
    Vec2 m_middle{0};
    engine::Tween m_sizeTween, m_moveTween;
};

}  // namespace tuvo
