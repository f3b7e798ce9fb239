#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Log.h"
#include "engine/render/gl/GlBackend.h"

namespace engine {
namespace {

// The GL back end on a context without any surface.
class OffscreenBackend final : public Backend {
public:
    OffscreenBackend(EGLDisplay display, EGLContext context)
        : m_display(display), m_context(context), m_gl(MakeGlBackend()) {}

    ~OffscreenBackend() override {
        const bool current = eglGetCurrentContext() == m_context;
        m_gl.reset();
        if (current) eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, m_context);
    }

    WindowChanges DrawWindow(std::span<const DrawList>, Rect, glm::ivec2, bool) override { return {}; }
    void DrawPicture(std::span<const DrawList> lists, Color background, Texture& picture) override {
        m_gl->DrawPicture(lists, background, picture);
    }
    bool Prepare() override { return m_gl->Prepare(); }
    void DrawWhole(bool whole) override { m_gl->DrawWhole(whole); }

private:
    EGLDisplay m_display;
    EGLContext m_context;
    std::unique_ptr<Backend> m_gl;
};

}  // namespace

std::unique_ptr<Backend> MakeOffscreenGlBackend() {
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        Log::Warning("No GL ES 3 context without a display: pictures stay blank");
        return nullptr;
    }
    return std::make_unique<OffscreenBackend>(display, context);
}

}  // namespace engine
