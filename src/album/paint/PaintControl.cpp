/*
 * Turns touches on a model into stamps in a pixel buffer and shows the buffer through a texture.
 * OnCreate takes the touch layer and measures the textures, and OnBegin reads their pixels, so
 * both must run before a touch arrives. HandleTouch casts a ray, turns the texture coordinate of
 * the hit into a pixel, lets DrawBrush change the buffer and then writes the buffer to the
 * texture.
 */
#include "album/paint/PaintControl.h"

#include "core/Main.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "framework/GameLog.h"
#include "pet/touch/SceneTouchController.h"

namespace tuvo {
namespace {

constexpr float RayLength = 1000;
// The default layer alone.
constexpr LayerMask PaintLayers{1};

}  // namespace

REGISTER_BEHAVIOUR(PaintControl);

void PaintControl::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("PaintMesh", PaintMesh);
}

void PaintControl::OnCreate() {
    SceneTouchController& touches = *Main::Instance->SceneTouchController;
    // The layer is emptied first, so this handler replaces whatever was registered there.
    touches.UnregisterTouchLayer(TouchLayer);
    touches.RegisterTouchLayer(TouchLayer, {this, &PaintControl::HandleTouch});
    m_collider = PaintMesh->Get<Collider>();
    if (BrushTex) {
        m_brushWidth = BrushTex->Width();
        m_brushHeight = BrushTex->Height();
        m_brushHalfWidth = m_brushWidth / 2;
        m_brushHalfHeight = m_brushHeight / 2;
    }
    if (TargetTex) {
        m_targetWidth = TargetTex->Width();
        m_targetHeight = TargetTex->Height();
    }
    // Without a target the texture is 1 by 1, while the stored target size stays 0 and DrawBrush
    // skips every pixel.
    m_drawingTex = std::make_shared<Texture>(std::max(1, m_targetWidth), std::max(1, m_targetHeight));
}

void PaintControl::OnBegin() {
    if (TargetTex) m_targetPixels = TargetTex->ReadColors();
    if (BrushTex) m_brushPixels = BrushTex->ReadColors();
    m_drawingPixels = m_drawingTex->ReadColors();
    m_drawing = false;
}

void PaintControl::OnRelease() {
    // The game's main object or its touch controller may already be gone when this is released.
    if (Main::Instance && Main::Instance->SceneTouchController) {
        Main::Instance->SceneTouchController->UnregisterTouchLayer({this, &PaintControl::HandleTouch});
    }
}

bool PaintControl::HandleTouch(const TouchRemapper::TouchData& touch) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_collider) return false;
    const auto hit = Physics::Raycast(camera->ScreenRay(Vec2(touch.Position)), RayLength, PaintLayers);
    // The nearest hit has to be the model itself, so another collider in front of it blocks the
    // brush.
    if (!hit || hit->Target != m_collider) return false;
    // The first contact stamps nothing; it notes the place and lets the moves that follow draw.
    if (touch.Phase == TouchPhase::Began) {
        m_uv = hit->TextureCoord;
        m_drawing = true;
    } else if (touch.Phase == TouchPhase::Moved && m_drawing) {
        m_uv = hit->TextureCoord;
        // A coordinate of 0.5 on a 512 wide target is pixel 256. A coordinate of 1 gives 512, just
        // past the edge, which DrawBrush cuts off.
        DrawBrush(static_cast<int>(m_uv.x * m_targetWidth), static_cast<int>(m_uv.y * m_targetHeight));
        m_drawingTex->WriteColors(m_drawingPixels);
    }
    return false;
}

void PaintControl::DrawBrush(int x, int y) {
    GameLog::Error("DrawBrush:{0}___{1}", x, y);
    for (int row = 0; row < m_brushHeight; ++row) {
        const int py = y - m_brushHalfHeight + row;
        if (py < 0 || py >= m_targetHeight) continue;
        for (int column = 0; column < m_brushWidth; ++column) {
            const int px = x - m_brushHalfWidth + column;
            if (px < 0 || px >= m_targetWidth) continue;
            const Rgba brush = m_brushPixels[std::size_t(row) * m_brushWidth + column];
            if (brush[3] == 0) continue;
            // Overwrites without mixing: a half clear brush pixel replaces a solid one from an
            // earlier stamp.
            m_drawingPixels[std::size_t(py) * m_targetWidth + px] = {0, 0, brush[2], brush[3]};
        }
    }
}

}  // namespace tuvo
