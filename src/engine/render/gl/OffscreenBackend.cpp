#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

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

// The display's library ends its displays at exit and unloads its vendor's library and the driver with them, while
// the rasteriser's threads are still there; the leak checker, which looks through every thread at exit, then read the
// driver's memory after it had gone and crashed. Held open here, both stay loaded until the process ends.
void KeepDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so") || name.find("libEGL_mesa") != name.npos)
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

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
    KeepDriverLoaded();
    return std::make_unique<OffscreenBackend>(display, context);
}

}  // namespace engine
