/*
 * Turns a view size and middle into the scale and position of a holder object, at once or through
 * two independent tweens that both end in Apply.
 */
#include "album/paint/PaintView.h"

namespace tuvo {

PaintView::PaintView(SceneObject& holder, float pageSize) : m_holder(holder), m_pageSize(pageSize) { Apply(); }

PaintView::~PaintView() {
    // The tween callbacks hold this object's address, so they must stop before it goes.
    m_sizeTween.Kill();
    m_moveTween.Kill();
}

void PaintView::Move(float size, float x, float y, bool immediate) {
    const Vec2 middle(x, y);
    if (immediate) {
        m_sizeTween.Kill();
        m_moveTween.Kill();
        m_size = size;
        m_middle = middle;
        Apply();
        return;
    }
    // Compared with the value reached so far, so a repeated call midway starts a new full-length
    // glide from there.
    if (size != m_size) {
        m_sizeTween.Kill();
        m_sizeTween = engine::Tween::Number(m_holder, m_size, size, MoveTime, [this](float value) {
            m_size = value;
            Apply();
        });
    }
    if (middle != m_middle) {
        m_moveTween.Kill();
        const Vec2 from = m_middle;
        m_moveTween = engine::Tween::Number(m_holder, 0, 1, MoveTime, [this, from, middle](float part) {
            m_middle = glm::mix(from, middle, part);
            Apply();
        });
    }
}

// With page size 10, size 0.5 and middle (0.25, 0), the point (2.5, 0) lands on 0 and the page's
// middle on -5.
Vec2 PaintView::Show(Vec2 point) const { return (point - m_middle * m_pageSize) / m_size; }

void PaintView::Apply() {
    // Size 0.5 doubles the holder; a size of 0 must not get here.
    m_holder.SetLocalScale(Vec3(1 / m_size));
    const Vec2 shift = Show(Vec2(0));
    m_holder.SetLocalPosition({shift, m_holder.LocalPosition().z});
}

}  // namespace tuvo
