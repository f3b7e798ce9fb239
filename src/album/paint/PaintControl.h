#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "framework/Prelude.h"
#include "pet/touch/TouchRemapper.h"

namespace tuvo {

// A bare brush on a model, for trying brushes out: a finger dragged over `PaintMesh` stamps the brush, tinted blue,
// into a drawing buffer the size of `TargetTex`, and each stamp is logged. It takes the colouring's touch layer, so it
// belongs in no scene that also holds the picture book.
class PaintControl : public Behaviour {
public:
    static constexpr int TouchLayer = 3;

    Ref<SceneObject> PaintMesh;
    // Given by whoever makes it, before it is created.
    std::shared_ptr<engine::Texture> TargetTex, BrushTex;

    void Describe(Fields& fields) override;

    const std::vector<engine::Rgba>& DrawingPixels() const { return m_drawingPixels; }
    const std::shared_ptr<engine::Texture>& DrawingTexture() const { return m_drawingTex; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

private:
    bool HandleTouch(const TouchRemapper::TouchData& touch);
    void DrawBrush(int x, int y);

    Ref<Collider> m_collider;
    int m_brushWidth = 0, m_brushHeight = 0, m_brushHalfWidth = 0, m_brushHalfHeight = 0;
    int m_targetWidth = 0, m_targetHeight = 0;
    std::shared_ptr<engine::Texture> m_drawingTex;
    std::vector<engine::Rgba> m_targetPixels, m_brushPixels, m_drawingPixels;
    bool m_drawing = false;
    Vec2 m_uv{0};
};

}  // namespace tuvo
