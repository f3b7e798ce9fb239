/*
 * Zooms and pans a page by scaling and shifting one holder object, which Create must make before
 * Move is called. Move sets or tweens the size and middle, and Apply turns them into the holder's
 * pose.
 */
#include "album/paint/PageView.h"

#include "album/paint/PaintAssetManager.h"

namespace tuvo {

void PageView::Create(Ref<SceneObject> canvas) {
    m_Holder = SceneObject::Create("PageView", std::move(canvas));
    Apply();
}

void PageView::Move(float size, Vec2 middle, bool now) {
    if (now) {
        m_SizeTween.Kill();
        m_MoveTween.Kill();
        m_Size = size;
        m_Middle = middle;
        Apply();
        return;
    }
    // Size and middle run in separate tweens, so a change to one leaves the other's running.
    if (size != m_Size) {
        m_SizeTween.Kill();
        m_SizeTween = Tween::Number(*m_Holder, m_Size, size, CameraMoveTime, [this](float value) {
            m_Size = value;
            Apply();
        });
    }
    if (middle != m_Middle) {
        m_MoveTween.Kill();
        // The start is copied because the tween overwrites m_Middle at each step.
        const Vec2 from = m_Middle;
        m_MoveTween = Tween::Number(*m_Holder, 0, 1, CameraMoveTime, [this, from, middle](float part) {
            m_Middle = glm::mix(from, middle, part);
            Apply();
        });
    }
}

// The middle is a share of the page, and that point lands on 0; size 2 halves distances.
Vec2 PageView::Show(Vec2 point) const { return (point - m_Middle * PaintAssetManager::PageSize) / m_Size; }

void PageView::Apply() {
    m_Holder->SetLocalScale(Vec3(1 / m_Size));
    m_Holder->SetLocalPosition({Show(Vec2(0)), m_Holder->LocalPosition().z});
}

}  // namespace tuvo
