/*
 * Renders small scenes built from XML and checks pixels, geometry and the boxes a window has to
 * show anew. Most tests put a flat camera and a few objects into the shared scene, render, and
 * look at a hue or compare whole pictures byte by byte; the scene is emptied after each test.
 * Window tests first make an EGL context current, then open Graphics on it, and are skipped where
 * no such context can be had. The macro stands before the EGL headers because it keeps them from
 * pulling in those of X11.
 */
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/content/ObjectLoader.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Texture.h"
#include "engine/render/shapes/Mesh.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The name given to the parser is what content errors report along with the line, as the test of
// mistaken shapes relies on.
Ref<SceneObject> Show(std::string_view xml, Ref<SceneObject> parent = nullptr) {
    return ObjectLoader::Build(ContentNode::Parse(xml, "test.xml"))->Clone(parent);
}

// Looks at the square from -1 to 1 on a green ground.
Ref<Camera> FlatCamera() {
    return Show(R"(<camera at="0 0 -5" orthographic="true" background="#00ff00"/>)")->Get<Camera>();
}

// Renders anew at each call, so a change made between two calls is seen. One unit is 32 pixels and
// y is turned over: (0.5, 0.5) is pixel (48, 16). The right and bottom borders, x = 1 and y = -1,
// would fall one past the last pixel.
Color SeenAt(const Camera& camera, Vec2 point) {
    return camera.Render(64, 64)->Pixel(static_cast<int>(32 + point.x * 32), static_cast<int>(32 - point.y * 32));
}

// The channel that is strongest.
char Hue(Color color) { return color.r > color.g && color.r > color.b ? 'r' : color.g > color.b ? 'g' : 'b'; }

// A blue sheet over the whole view, as a panel would draw it.
class Sheet : public Drawable, public DrawGroup {
public:
    // Tests change its order, clip and grey after the sheet is added; Draw reads it afresh each
    // time.
    Brush Style;

    void Draw(Canvas& canvas) override { canvas.Quad(Style, Mat4(1), {-1, -1, 2, 2}, {}, Color::Hex(0x0000ff)); }
    // Models under this sheet share its sorting and panel but get depth 1, above the sheet's own 0
    // and still below a panel with a higher number.
    Placement PlaceModels() const override { return {{Style.Order.Sorting, Style.Order.Panel, 1}}; }
};

Ref<Sheet> AddSheet(int panel) {
    const Ref<Sheet> sheet = SceneObject::Create("Sheet")->Add<Sheet>();
    sheet->Style.Order = {0, panel, 0};
    return sheet;
}

// A blue triangle with a slanting edge over the left half of the view, in a panel above the world.
class Wedge : public Drawable {
public:
    void Draw(Canvas& canvas) override {
        const Color blue = Color::Hex(0x0000ff);
        // The slanting edge runs from x = -0.2 at the bottom to -1 at the top, so the wedge stays
        // left of the middle, where the smoothing test looks for it.
        const CanvasVertex corners[] = {{{-1, -1, 0}, {}, blue}, {{-0.2f, -1, 0}, {}, blue}, {{-1, 1, 0}, {}, blue}};
        canvas.Triangles({.Order = {0, 40, 0}}, corners, {});
    }
};

class Render : public ::testing::Test {
    void TearDown() override { Frame::Clear(); }
};

// A context with a picture of its own to draw on, as a window has, made current while it lasts.
class WindowContext {
public:
    // Asks Mesa for a display without a window system and draws to a pbuffer in place of a window.
    // When a step fails the object is still built, but converts to false, so the caller has to
    // test it before opening Graphics.
    explicit WindowContext(glm::ivec2 size) {
        m_display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // Attributes come in pairs of name and value, closed by EGL_NONE.
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_NONE};
        const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // The display has to be initialised before a config is chosen, and the bound API decides
        // what kind of context is created later. eglChooseConfig can succeed with no match, hence
        // the separate test of found.
        if (!eglInitialize(m_display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API) ||
            !eglChooseConfig(m_display, wanted, &config, 1, &found) || found == 0) {
            return;
        }
        m_surface = eglCreatePbufferSurface(m_display, config, extent);
        m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, version);
        m_current = m_surface != EGL_NO_SURFACE && m_context != EGL_NO_CONTEXT &&
                    eglMakeCurrent(m_display, m_surface, m_surface, m_context);
    }
    // Graphics is closed first, while its context is still current, since GL objects can be
    // deleted only then. The context is released before it is destroyed, because EGL puts off
    // destroying one that is current.
    ~WindowContext() {
        Graphics::Close();
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
        if (m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
    }
    explicit operator bool() const { return m_current; }

    // Of the window's own picture, from its bottom left.
    static Color Pixel(int x, int y) {
        // Alpha is not read but set to 1, so that the result can be compared with an opaque colour
        // whatever the buffer holds there.
        std::array<std::uint8_t, 4> rgba{};
        // Framebuffer 0 is the surface itself; rendering may have left another one bound for
        // reading.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return Color(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, 1);
    }

private:
    // The empty handles tell the destructor what was never made after an early return.
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
    bool m_current = false;
};

// What a swap leaves in the window's buffer is undefined, so a frame that is shown is drawn there whole.
TEST_F(Render, AWindowIsShownAgainOnlyWhenItsPictureChangedOrItWasUncovered) {
    // The window is 40 rows taller than the picture, which leaves a bar of 20 above and below once
    // it is drawn at (0, 20).
    const glm::ivec2 view(Device::ScreenSize()), window = view + glm::ivec2(0, 40);
    const WindowContext context(window);
    if (!context) GTEST_SKIP() << "no window can be drawn here";
    Graphics::OpenOnCurrentContext();
    const Ref<Camera> camera = FlatCamera();
    const auto shown = [](const WindowChanges& changes) {
        // Opened without showing by boxes, a frame is either shown whole or has nothing to show,
        // so both answers must agree.
        EXPECT_EQ(changes.Whole, !changes.Boxes.empty());
        return changes.Whole;
    };
    EXPECT_TRUE(shown(Graphics::DrawFrame(glm::ivec2(0), view)));
    EXPECT_FALSE(shown(Graphics::DrawFrame(glm::ivec2(0), view)));
    // The last argument says that the window was uncovered, which asks for a whole frame though
    // the picture is the same.
    EXPECT_TRUE(shown(Graphics::DrawFrame(glm::ivec2(0), view, true)));
    // In a taller window the picture moves up, with black below and above it.
    EXPECT_TRUE(shown(Graphics::DrawFrame({0, 20}, window)));
    // Rows 0 to 19 and the last 20 are the bars, so five rows from either end is well inside them.
    for (const int y : {5, window.y - 5}) EXPECT_EQ(WindowContext::Pixel(view.x / 2, y), Color::Black()) << y;
    EXPECT_EQ(Hue(WindowContext::Pixel(view.x / 2, window.y / 2)), 'g');
    EXPECT_FALSE(shown(Graphics::DrawFrame({0, 20}, window)));
    // No object moves here; a new background alone has to count as a changed picture.
    camera->Background = Color::Hex(0x0000ff);
    EXPECT_TRUE(shown(Graphics::DrawFrame({0, 20}, window)));
    EXPECT_EQ(Hue(WindowContext::Pixel(view.x / 2, window.y / 2)), 'b');
}

// An opaque panel over part of the view, above the world.
class Panel : public Drawable {
public:
    Rect Area{-0.6f, -0.6f, 1.2f, 1.2f};

    void Draw(Canvas& canvas) override { canvas.Quad({.Order = {0, 40, 0}}, Mat4(1), Area, {}, Color::Hex(0x0000ff)); }
};

// A host that shows boxes keeps what the window showed outside them, and its back buffer holds anything there, as
// after a swap. Each frame must show what the same frame drawn whole shows, with the bars.
TEST_F(Render, AWindowShownBoxByBoxLooksAsOneShownWhole) {
    // The corner is where the bottom left of the picture lies in the window.
    const glm::ivec2 view(Device::ScreenSize()), window = view + glm::ivec2(0, 40), corner(0, 20);
    const WindowContext context(window);
    if (!context) GTEST_SKIP() << "no window can be drawn here";
    // With true, Graphics is told that the host shows boxes, so later frames may name parts of the
    // window instead of the whole.
    Graphics::OpenOnCurrentContext(true);
    FlatCamera();
    const Ref<SceneObject> ball = Show(R"(<model><ball size="0.3" color="#ff6040"/></model>)");
    const int pixels = window.x * window.y;
    // What the window shows and what its back buffer holds are kept apart; pixels pass from back
    // to screen only through the boxes a frame names.
    std::vector<Rgba> screen(pixels), back(pixels);
    const auto show = [&](bool again = false) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Magenta fills the back buffer before each frame. A pixel that lies in a named box but
        // was not drawn carries it to the screen and is found there.
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const WindowChanges changes = Graphics::DrawFrame(corner, window, again);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, window.x, window.y, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
        for (const PixelBox& box : changes.Boxes) {
            // High is exclusive: a box from (2, 1) to (5, 3) copies columns 2 to 4 of rows 1 and
            // 2.
            for (int y = box.Low.y; y < box.High.y; ++y) {
                const auto row = y * window.x;
                std::copy(back.begin() + row + box.Low.x, back.begin() + row + box.High.x,
                          screen.begin() + row + box.Low.x);
            }
        }
        return changes;
    };
    // The first pixel that differs from the same frame drawn whole, with the bars black.
    const auto firstWrong = [&]() -> std::optional<glm::ivec2> {
        // Whole drawing is switched on for the reference alone and off again at once, or the next
        // frames would not test drawing by boxes.
        Graphics::DrawWholeFrames(true);
        const std::vector<Rgba> whole = Graphics::Screenshot()->ReadColors();
        Graphics::DrawWholeFrames(false);
        for (int y = 0; y < window.y; ++y) {
            for (int x = 0; x < window.x; ++x) {
                // Window row 20 is row 0 of the picture. The widths are equal, so only y has to be
                // tested before indexing, and rows outside the picture are expected black.
                const glm::ivec2 at = glm::ivec2(x, y) - corner;
                const bool inside = at.y >= 0 && at.y < view.y;
                Rgba expected = inside ? whole[at.y * view.x + at.x] : Rgba{0, 0, 0, 255};
                Rgba seen = screen[y * window.x + x];
                // Alpha is levelled on both sides, leaving the colours to be compared.
                expected[3] = seen[3] = 255;
                if (seen != expected) return glm::ivec2(x, y);
            }
        }
        return {};
    };
    const auto expectAsWhole = [&](const WindowChanges& changes, const std::string& step) {
        EXPECT_FALSE(changes.Boxes.empty()) << step;
        const std::optional<glm::ivec2> wrong = firstWrong();
        // The message is put together only when the expectation fails, and then there is a pixel
        // to name.
        EXPECT_FALSE(wrong) << step << ": " << wrong->x << "," << wrong->y;
    };

    const WindowChanges first = show();
    EXPECT_TRUE(first.Whole);
    expectAsWhole(first, "first");
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    for (int step = 1; step <= 6; ++step) {
        // The ball goes from (-0.35, 0.1) to (0.4, 0.6), so each frame must clear its old place as
        // well as draw the new one.
        ball->SetPosition({0.15f * step - 0.5f, 0.1f * step, 0});
        // The panel covers the ball's path for steps 3 and 4. When it goes at step 5, what lay
        // under it has to be drawn again.
        if (step == 3) panel->Add<Panel>();
        if (step == 5) panel->DestroyNow();
        // What a screenshot drew is shown too.
        if (step == 2) Graphics::Screenshot();
        const WindowChanges changes = show();
        EXPECT_FALSE(changes.Whole) << step;
        expectAsWhole(changes, Format("step {}", step));
    }
    // Nothing changed since step 6, and the screenshots taken for comparison must not count as a
    // change.
    EXPECT_TRUE(show().Boxes.empty());
    const WindowChanges again = show(true);
    EXPECT_TRUE(again.Whole);
    // An uncovered window is one box that includes the bars, not just the picture.
    EXPECT_EQ(again.Boxes, (std::vector{PixelBox{glm::ivec2(0), window}}));
    expectAsWhole(again, "again");
}

TEST_F(Render, AWriteOnlyTextureKeepsWhatWasDrawnWhileMoreIsWritten) {
    const Ref<Camera> camera = FlatCamera();
    const std::shared_ptr<Texture> page = Texture::WriteOnly(8, 8);
    const auto seenAt = [&](int x) {
        // The view is as large as the texture, so one pixel of the result shows one pixel of the
        // page.
        DrawList list = camera->Collect({0, 0, 8, 8});
        Canvas(list).Quad({.Picture = page.get()}, Mat4(1), {-1, -1, 2, 2}, {0, 0, 1, 1}, Color::White());
        return Hue(Graphics::Render(std::move(list), 8, 8)->Pixel(x, 1));
    };

    // Starts two columns left of the page, so columns 0 to 3 receive what is left of the six.
    page->Write(-2, 0, Texture(6, 4, Color::Hex(0xff0000)));
    EXPECT_EQ(seenAt(1), 'r');
    page->Write(4, 0, Texture(4, 4, Color::Hex(0x0000ff)));
    EXPECT_EQ(seenAt(6), 'b');
    // The page cannot be read back, so the second write to columns 4 to 7 must leave the first one
    // standing by itself.
    EXPECT_EQ(seenAt(1), 'r');
}

TEST_F(Render, ATiledTextureSeenFromAfarShowsTheMeanOfWhatWasWritten) {
    const Ref<Camera> camera = FlatCamera();
    const auto seenFromAfar = [&](const Texture& page) {
        // The whole texture of 16 by 16 falls on a single pixel, which has to show the mean and
        // not one sample of it.
        DrawList list = camera->Collect({0, 0, 1, 1});
        Canvas(list).Quad({.Picture = &page}, Mat4(1), {-1, -1, 2, 2}, {0, 0, 1, 1}, Color::White());
        return Graphics::Render(std::move(list), 1, 1)->Pixel(0, 0);
    };
    const auto expectNear = [](Color seen, Color expected) {
        EXPECT_NEAR(seen.r, expected.r, 0.02f);
        EXPECT_NEAR(seen.g, expected.g, 0.02f);
        EXPECT_NEAR(seen.b, expected.b, 0.02f);
    };

    const std::shared_ptr<Texture> writeOnly = Texture::WriteOnly(16, 16);
    writeOnly->Filter = Texture::Sampling::Tiled;
    writeOnly->Write(0, 0, Texture(8, 16, Color::Hex(0xff0000)));
    writeOnly->Write(8, 0, Texture(8, 16, Color::Hex(0x0000ff)));
    // Half red and half blue, written in two pieces, average to 0.5 in both channels.
    expectNear(seenFromAfar(*writeOnly), {0.5f, 0, 0.5f, 1});

    Texture kept(16, 16, Color::Hex(0x00ff00));
    kept.Filter = Texture::Sampling::Tiled;
    expectNear(seenFromAfar(kept), {0, 1, 0, 1});
    // This texture has already been drawn, so the mean used then must be made anew: half of the
    // rows turn red and half stay green.
    kept.Write(0, 0, Texture(16, 8, Color::Hex(0xff0000)));
    expectNear(seenFromAfar(kept), {0.5f, 0.5f, 0, 1});
}

TEST_F(Render, TheEdgesOfModelsAreSmoothedAndWhatIsDrawnAboveThemStaysSharp) {
    const Ref<Camera> camera = FlatCamera();
    Show(R"(<model at="0.5 0 0" rotation="0 0 20"><quad size="0.8" color="#ff0000"/></model>)");
    SceneObject::Create("Wedge")->Add<Wedge>();
    const std::shared_ptr<Texture> picture = camera->Render(64, 64);
    // Counts pixels where the green ground is partly covered and the chosen channel shines
    // through, which happens where an edge is smoothed. The pointer to member picks the channel,
    // and each match adds 1.
    const auto mixedPixels = [&](int fromX, int toX, float Color::*other) {
        int count = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = fromX; x < toX; ++x) {
                const Color seen = picture->Pixel(x, y);
                count += seen.g > 0.1f && seen.g < 0.9f && seen.*other > 0.1f;
            }
        }
        return count;
    };

    EXPECT_GT(mixedPixels(32, 64, &Color::r), 8);
    // Blue mixed with green would mean that the slanting edge of the wedge had been smoothed along
    // with the models.
    EXPECT_EQ(mixedPixels(0, 32, &Color::b), 0);
    EXPECT_EQ(picture->Pixel(2, 60), Color::Hex(0x0000ff));
    EXPECT_EQ(picture->Pixel(30, 2), Color::Hex(0x00ff00));
}

// The smoothing goes by cells of the picture's grid; in a picture whose sides are no whole number of cells, the edges
// that cross its last columns and rows are smoothed as in the same picture drawn whole.
TEST_F(Render, APictureOfCellsAndPartsOfCellsIsSmoothedAsWhenDrawnWhole) {
    const Ref<Camera> camera = FlatCamera();
    // The sides lie 1.3 from the centre while the corners of the view reach about 1.37 in their
    // direction, so the edges cross the picture close to its borders.
    Show(R"(<model rotation="0 0 30"><quad size="2.6" color="#ff0000"/></model>)");
    // One size falls a little short of 64 on both sides and the other goes a little beyond, which
    // leaves cut cells at the right and at the end of the rows.
    for (const glm::ivec2& size : {glm::ivec2(63, 61), glm::ivec2(66, 65)}) {
        const std::vector<Rgba> quick = camera->Render(size.x, size.y)->ReadColors();
        Graphics::DrawWholeFrames(true);
        const std::vector<Rgba> whole = camera->Render(size.x, size.y)->ReadColors();
        Graphics::DrawWholeFrames(false);
        EXPECT_TRUE(quick == whole) << size.x << " x " << size.y;
    }
}

TEST_F(Render, PreparingAheadEndsAndLeavesTheNextPictureAsItWas) {
    const Ref<Camera> camera = FlatCamera();
    Show(R"(<model><ball size="1" color="#ff0000"/></model>)");
    SceneObject::Create("Wedge")->Add<Wedge>();
    const std::string before = camera->Render(64, 64)->EncodePng();

    // A budget of 0 must still bring the work forward by a slice, or the loop would not end by
    // itself. The limit of 1000 turns an endless preparation into a failed test.
    int slices = 0;
    while (Graphics::Prepare(0) && slices < 1000) ++slices;
    EXPECT_GT(slices, 0);
    EXPECT_LT(slices, 1000);
    // Once the work is done, a larger budget finds nothing more to do.
    EXPECT_FALSE(Graphics::Prepare(1));
    EXPECT_TRUE(camera->Render(64, 64)->EncodePng() == before);
}

TEST_F(Render, CameraConversionsAgreeWithItsRaysAndItsViewport) {
    const Ref<Camera> camera =
        Show(R"(<camera at="1 38 2" rotation="35 20 0" field-of-view="30" viewport="0 0.1 1 0.8"/>)")->Get<Camera>();
    // The z of the screen point has to keep the distance, since ScreenToWorld gets nothing else to
    // find the same point along the ray.
    const Vec3 point(22, 0, 55), screen = camera->WorldToScreen(point);

    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 0.01f);
    const Ray ray = camera->ScreenRay(screen);
    EXPECT_LT(AngleBetween(ray.Direction, point - ray.Origin), 0.1f);
    const Vec4 drawn = camera->ViewProjection() * Vec4(point, 1);
    // Dividing by w gives -1 to 1; halving and adding 0.5 gives the 0 to 1 of the viewport, so the
    // middle, 0, becomes 0.5.
    EXPECT_LT(glm::distance(Vec2(drawn) / drawn.w / 2.0f + 0.5f, Vec2(camera->WorldToViewport(point))), 1e-4f);
    // The viewport starts a tenth of the way up, so its lower border is at 0.1 of the screen's
    // height.
    EXPECT_NEAR(camera->ViewportToScreen({0, 0, 0}).y, 0.1f * Device::ScreenHeight, 0.01f);
}

TEST_F(Render, EverySolidIsClosedFacesOutwardsAndHasItsVolume) {
    // The volumes follow from the sizes. The ring has a centre line of radius 2 and a tube of
    // radius 0.5, so 2 * Pi * 2 * Pi * 0.25 is Pi squared. The tube of length 2 has Pi / 2 and two
    // half balls of Pi / 6 together. The mirrored ball would come out negative if its triangles
    // were not turned round.
    const std::pair<const char*, float> solids[] = {
        {R"(<ball size="2"/>)", 4 * Pi / 3},
        {R"(<ball size="2" cut="0.5" scale="-1 1 1"/>)", 2 * Pi / 3},
        {R"(<box size="1 2 3" round="0.02"/>)", 6},
        {R"(<cylinder size="2 1 1" round="0"/>)", Pi / 2},
        {R"(<cone from="1 1 1" to="1 1 4" radius="1" round="0"/>)", Pi},
        {R"(<capsule from="0 0 0" to="0 -1 0" radius="1"/>)", Pi + 4 * Pi / 3},
        {R"(<torus size="4" thickness="1"/>)", Pi * Pi},
        {R"(<tube points="0 0 0, 1 0 0, 2 0 0" radius="0.5"/>)", Pi / 2 + Pi / 6},
        {R"(<prism points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" depth="1" round="0.02"/>)", 3},
    };
    for (const auto& [xml, expected] : solids) {
        const auto mesh =
            Show(Format(R"(<model><group at="5 6 7">{}</group></model>)", xml))->Get<ModelRenderer>()->Shapes;
        // The argument is the fineness in pixels per unit; 256 is fine enough for round shapes to
        // come within 3% of their volume.
        const Geometry& geometry = mesh->GeometryFor(256);
        float volume = 0;
        for (std::size_t i = 0; i < geometry.Indices.size(); i += 3) {
            const auto corner = [&](int offset) { return geometry.Vertices[geometry.Indices[i + offset]].Position; };
            // Adds the signed volume of the tetrahedron between the origin and each triangle.
            // Corners (1, 0, 0), (0, 1, 0) and (0, 0, 1) give 1/6. Faces turned outwards sum to
            // the volume wherever the solid lies; as the group stands away from the origin, a gap
            // or a face turned inwards shifts the sum.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.03f) << xml;
        EXPECT_LT(mesh->GeometryFor(16).Indices.size(), geometry.Indices.size()) << xml;
    }
}

TEST_F(Render, AMistakenShapeNamesItsLine) {
    for (const char* shape : {R"(<ball size="1" colour="#ffffff"/>)", R"(<box/>)", R"(<spot toward="0 0 1"/>)",
                              R"(<box size="1" pattern="paisley"/>)", R"(<prism points="0 0, 1 x, 2 2"/>)"}) {
        EXPECT_THAT([&] { Show(Format("<model>\n{}</model>", shape)); },
                    ThrowsMessage<ContentError>(HasSubstr("test.xml:2")))
            << shape;
    }
}

TEST_F(Render, ClothesFollowTheBonesOfWhoeverWearsThem) {
    const Ref<Camera> camera = FlatCamera();
    const Ref<SceneObject> body = Show(R"(<object><bone name="Spine" at="0 -0.5 0">
        <bone name="ArmL" at="-0.5 0 0"/><bone name="ArmR" at="0.5 0 0"/></bone></object>)");
    // The arm is raised before the clothes are put on. With the spine at y = -0.5 it now stands at
    // (0.5, 0.5), and the clothes must still be fitted by the resting pose.
    body->Find("Spine/ArmR")->SetLocalPosition({0.5f, 1, 0});
    // One ball is described, at the left arm's resting place; mirroring gives the right arm its
    // own.
    Show(R"(<model><ball bone="ArmL" at="-0.5 -0.5 0" size="0.4" color="#ff0000" mirror="true"/></model>)", body);

    EXPECT_EQ(Hue(SeenAt(*camera, {-0.5f, -0.5f})), 'r');
    EXPECT_EQ(Hue(SeenAt(*camera, {0.5f, 0.5f})), 'r');
    // The right arm's resting place stays empty, so the mirrored ball went with its bone.
    EXPECT_EQ(Hue(SeenAt(*camera, {0.5f, -0.5f})), 'g');
}

TEST_F(Render, AModelInAPanelLiesBetweenPanelsWhateverItsDistance) {
    const Ref<Camera> camera = FlatCamera();
    const Ref<Sheet> top = AddSheet(40), middle = AddSheet(20), bottom = AddSheet(0);
    // The top sheet covers the right half only, so the left half shows what lies under it.
    top->Style.Clip = Rect{0, -1, 1, 2};
    // The large green ball is nearest to the camera but belongs to the bottom panel, so the middle
    // sheet has to hide it. The small red one is farthest away and still lies above the middle
    // sheet.
    Show(R"(<model at="0 0 -2"><ball size="3" color="#00ff00"/></model>)", bottom->Object());
    Show(R"(<model at="0 0 3"><ball size="1" color="#ff0000"/></model>)", middle->Object());

    EXPECT_EQ(Hue(SeenAt(*camera, {-0.2f, 0})), 'r');
    EXPECT_EQ(Hue(SeenAt(*camera, {0.2f, 0})), 'b');
    // The red ball has a radius of 0.5 and does not reach here, so the middle sheet is seen over
    // the green ball.
    EXPECT_EQ(Hue(SeenAt(*camera, {-0.9f, 0})), 'b');
}

TEST_F(Render, WidgetsInTheWorldAreStackedByDistanceBeforeDepth) {
    const Ref<Camera> camera = Show(R"(<camera at="0 0 -5"/>)")->Get<Camera>();
    const Ref<Sheet> near = AddSheet(0), far = AddSheet(0);
    far->Object().SetPosition({0, 0, 3});
    // By depth alone the far sheet would come out on top. Its grey makes it differ from the near
    // one, so a plain blue pixel proves which was drawn last.
    far->Style.Order.Depth = 9;
    far->Style.Grey = true;

    EXPECT_EQ(SeenAt(*camera, {0, 0}), Color::Hex(0x0000ff));
}

TEST_F(Render, NamedValuesOfAMaterialShowOnItsOwnerAlone) {
    const Ref<Camera> camera = FlatCamera();
    const Ref<SceneObject> model = Show(R"(<model><ball size="1.8" color="#c0c0c0" paint="Fur"/></model>)");
    const Ref<ModelRenderer> renderer = model->Get<ModelRenderer>();
    const auto shared = std::make_shared<Material>();
    shared->SetFloat("_Brightness", 0.5f);
    const std::string plain = camera->Render(64, 64)->EncodePng();

    for (const char* value :
         {R"(_DirtAlpha="0.8")", R"(_BurshClean="0.2")", R"(_PickClean="0")", R"(Fur="#ff0000")",
          R"(_Brightness="0.5" _Pulse="1")", R"(_TintColor="#ffffff80")", R"(_Emission="#444444")"}) {
        renderer->SetMaterial(Material::FromContent(ContentNode::Parse(Format("<material {}/>", value), "m.xml")));
        EXPECT_TRUE(camera->Render(64, 64)->EncodePng() != plain) << value;
    }
    // Specks begin at a hundredth of dirt.
    renderer->SetMaterial(Material::FromContent(ContentNode::Parse(R"(<material _PickClean="0.995"/>)", "m.xml")));
    // 0.995 clean leaves 0.005 of dirt, less than the hundredth at which specks begin, so the
    // picture is the plain one to the byte.
    EXPECT_TRUE(camera->Render(64, 64)->EncodePng() == plain);
    renderer->SetMaterial(shared);
    // Asking for the own material parts the renderer from the shared one, which must not receive
    // the value. The second call has to return that same material, still holding it.
    renderer->OwnMaterial()->SetFloat("_Pulse", 1);
    EXPECT_FALSE(shared->Has("_Pulse"));
    EXPECT_TRUE(renderer->OwnMaterial()->Has("_Pulse"));
}

TEST_F(Render, ASpotlightLeavesItsCircleClear) {
    const Ref<Camera> camera = FlatCamera();
    Show(R"(<model><quad size="4" color="#ff0000"/></model>)")
        ->Get<ModelRenderer>()
        ->SetMaterial(Material::FromContent(ContentNode::Parse(
            R"(<material shader="Spotlight" _CircleX="0.25" _CircleY="0.75" _Radius="0.15"/>)", "m.xml")));

    EXPECT_EQ(Hue(SeenAt(*camera, {-0.5f, 0.5f})), 'g');
    EXPECT_EQ(Hue(SeenAt(*camera, {-0.5f, -0.5f})), 'r');
}

TEST_F(Render, ATextureSurvivesPngAndShowsLaterChanges) {
    Texture texture(2, 2, Color::Hex(0xff0000));
    texture.SetPixel(1, 1, Color::Hex(0x00ff00, 0.5f));
    const auto decoded = Texture::Decode(texture.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), texture.Pixels()));
    // Data that is no picture gives an empty result instead of an exception.
    EXPECT_FALSE(Texture::Decode("not a picture"));

    const Ref<Camera> camera = FlatCamera();
    Show(R"(<model><quad size="2"/></model>)")->Get<ModelRenderer>()->OwnMaterial()->SetTexture("_MainTex", decoded);
    EXPECT_EQ(Hue(SeenAt(*camera, {-0.8f, 0.8f})), 'r');
    // The texture has been drawn once by now, so the change has to reach the copy used for
    // drawing. Pixel (0, 0) is the top left one.
    decoded->SetPixel(0, 0, Color::Hex(0x0000ff));
    EXPECT_EQ(Hue(SeenAt(*camera, {-0.8f, 0.8f})), 'b');
}

TEST_F(Render, APortraitFillsItsPictureOnAClearGround) {
    const auto picture =
        Graphics::Portrait(*Show(R"(<model at="9 9 9"><ball size="30" color="#ff0000"/></model>)"), 64, 64);
    // The model is far from the origin and 30 units wide, yet it has to be framed by its own
    // bounds: clear in the corner, opaque five pixels from the left and right borders.
    EXPECT_EQ(picture->Pixel(1, 1).a, 0);
    EXPECT_EQ(picture->Pixel(5, 32).a, 1);
    EXPECT_EQ(picture->Pixel(58, 32).a, 1);
}

TEST_F(Render, ParticlesEndWithTheirLifetimeAndStartAnewWhenShown) {
    const Ref<SceneObject> effect = Show(R"(<particles burst="5" start-delay="0.5" duration="0.2" vary="0"/>)");
    const auto countAfter = [&](int frames) {
        while (frames-- > 0) Frame::Step(0.1f);
        return effect->Get<Particles>()->Count();
    };
    // The frames add up over the calls. After 0.3 s the delay of 0.5 s still runs, after 0.8 s the
    // burst is out, and after 1.8 s its particles are gone.
    EXPECT_EQ(countAfter(3), 0);
    EXPECT_EQ(countAfter(5), 5);
    EXPECT_EQ(countAfter(10), 0);
    EXPECT_FALSE(effect->Get<Particles>()->IsPlaying());
    effect->SetActive(false);
    // Being shown again starts the delay afresh, so 0.8 s later the same five are there.
    effect->SetActive(true);
    EXPECT_EQ(countAfter(8), 5);
}

TEST_F(Render, TheTrianglesOfADrawnModelAreKeptByTheBackEndAloneUntilSomethingReadsThem) {
    const Ref<Camera> camera = FlatCamera();
    const auto mesh = Show(R"(<model><ball size="1" color="#ff0000"/></model>)")->Get<ModelRenderer>()->Shapes;
    const std::string first = camera->Render(64, 64)->EncodePng();
    const Geometry* drawn = nullptr;
    // Which fineness the camera used is not known here, so doubling steps from 1 to 4096 search
    // for the geometry that drawing has let go.
    for (float pixelsPerUnit = 1; pixelsPerUnit <= 4096 && !drawn; pixelsPerUnit *= 2) {
        if (mesh->GeometryFor(pixelsPerUnit).LetGo) drawn = &mesh->GeometryFor(pixelsPerUnit);
    }
    ASSERT_TRUE(drawn);
    // Capacity is asked for and not size, because a cleared vector may still hold its memory.
    EXPECT_EQ(drawn->Vertices.capacity() + drawn->Indices.capacity(), 0u);

    // A new context has none of the old buffers, and the triangles were let go, so they must be
    // made again from the shape and give the same bytes.
    Graphics::Close();
    ASSERT_TRUE(Graphics::OpenOffscreen());
    EXPECT_EQ(camera->Render(64, 64)->EncodePng(), first) << "made again for a new context";
    EXPECT_TRUE(drawn->Vertices.empty());
    // Readable brings the triangles back for the caller, and from then on drawing must not let
    // them go.
    EXPECT_FALSE(drawn->Readable().Vertices.empty());
    EXPECT_EQ(camera->Render(64, 64)->EncodePng(), first);
    EXPECT_FALSE(drawn->Vertices.empty()) << "what has been read stays";
}

}  // namespace
}  // namespace engine
