#include "engine/render/gl/GlBackend.h"

#include <cstddef>
#include <optional>

#include "engine/core/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/KeptScenery.h"
#include "engine/render/ScreenChanges.h"
#include "engine/render/SmoothedAreas.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/shapes/Mesh.h"

namespace engine {
namespace {

using Pass = DrawList::Pass;
using Shading = Material::Shading;

// What a program is made for; each is a #define of the shaders.
enum Feature {
    Flat = 1,
    Picture = 2,
    Grey = 4,
    Outline = 8,
    Pattern = 16,
    Mud = 32,
    Lit = 64,
    Spotlight = 128,
    Smoothing = 256,
    Colours = 512,
    Unsmoothed = 1024,
    Stain = 2048,
    Specks = 4096,
};
constexpr const char* FeatureNames[] = {"CANVAS",    "PICTURE",   "GREY",    "OUTLINE",    "PATTERN", "MUD",   "LIT",
                                        "SPOTLIGHT", "SMOOTHING", "COLOURS", "UNSMOOTHED", "STAIN",   "SPECKS"};

// The sun is fixed to the viewer, so that a model looks the same in a room, outdoors and in a window.
constexpr Vec3 TowardsSun{-0.42f, 0.66f, -0.62f};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
// How far from a pixel the smoothing reads, with a pixel to spare: four taps of half a pixel and blurs of up to two.
// Its areas come in cells of as many pixels square, which are the rasteriser's blocks.
constexpr int SmoothingReach = 4;
constexpr int CellSide = SmoothingReach;
// How far from a pixel the smoothing reads pixels that weigh in it: the blurs reach two pixels each way between the
// pixels they fall on, the taps beside the pixel one. A cell is smoothed again only where a pixel this near changed.
constexpr int SmoothingWeighs = 2;
// Boxes of smoothing at least this wide and high are drawn as two triangles, whose shared edge crosses few blocks.
constexpr int BoxOfTriangles = 64;
// The finished picture is drawn again over the smoothing in a few boxes made of tiles of this side; two are joined
// where the box round both holds no more than this many pixels besides theirs, as each box costs the panels over it
// drawing calls of their own.
constexpr int RedrawnTile = 32;
constexpr long RedrawnWaste = 4096;
constexpr std::size_t MostRedrawn = 8;
// Boxes of the window's picture drawn by screenshots and not shown yet, beyond which they are joined into one.
constexpr std::size_t MostUnshown = 16;

void DrawIndices(int first, int count) { glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * 4)); }

// Showing a box in the window costs about as much as showing 60000 pixels more, in the copy into its back buffer and
// in the copy onto the screen; so boxes whose joined box holds fewer than that besides them are shown as one.
constexpr long JoinedWaste = 60'000;

long Area(const PixelBox& box) { return box.Empty() ? 0 : long(box.High.x - box.Low.x) * (box.High.y - box.Low.y); }

std::vector<PixelBox> Joined(std::vector<PixelBox> boxes) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < boxes.size() && !joined; ++j) {
                PixelBox both = boxes[i];
                both.Add(boxes[j]);
                if (Area(both) - Area(boxes[i]) - Area(boxes[j]) > JoinedWaste) continue;
                boxes[i] = both;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
    return boxes;
}

// Where this frame draws anew; the rest of the picture stays as the last frame left it.
PixelBox drawing;

void Scissor(Vec2 low, Vec2 high) {
    const PixelBox box = PixelBox{glm::ivec2(glm::round(low)), glm::ivec2(glm::round(high))}.Within(drawing);
    const glm::ivec2 size = glm::max(box.High - box.Low, 0);
    glScissor(box.Low.x, box.Low.y, size.x, size.y);
}

void ClipTo(const DrawList& list, const std::optional<Rect>& clip) {
    const Rect& view = list.Viewport;
    if (!clip) return Scissor(view.Min(), view.Max());
    const auto pixel = [&](Vec2 point) {
        const Vec4 seen = list.ViewProjection * Vec4(point, 0, 1);
        return glm::clamp(view.Center() + Vec2(seen) / seen.w * view.Size() / 2.0f, view.Min(), view.Max());
    };
    Scissor(pixel(clip->Min()), pixel(clip->Max()));
}

void ClearTo(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Where the last model of a frame is drawn.
std::optional<DrawPlace> LastModel(std::span<const DrawList> lists) {
    for (std::size_t list = lists.size(); list-- > 0;) {
        const std::vector<DrawList::Item>& items = lists[list].Items;
        for (std::size_t item = items.size(); item-- > 0;) {
            if (items[item].Kind != Pass::Triangles) return DrawPlace{list, item};
        }
    }
    return {};
}

// The place in the order whose models the depth holds just before the item drawn at `at`.
std::optional<DrawOrder> DepthBefore(const DrawList& list, const std::vector<std::size_t>& order, std::size_t at) {
    while (at-- > 0) {
        const DrawList::Item& item = list.Items[order[at]];
        if (item.Kind != Pass::Triangles) return item.Style.Order;
    }
    return {};
}

// Less dirt of the teeth shows no specks at all.
constexpr float SpecksFrom = 0.01f;

// Each kind of soil only where it can show. The noise of mud and of specks is the dearest part of a model's shading,
// and the fur only ever carries mud, the teeth stain and specks.
int SoilOf(const Coating& coating) {
    const Vec3& soil = coating.Soil;
    return (soil.x > 0 ? Mud : 0) | (soil.y > 0 ? Stain : 0) | (soil.z >= SpecksFrom ? Specks : 0);
}

int FeaturesOf(const Coating& coating) {
    const int picture = coating.Picture.Page ? Picture : coating.Pattern ? Pattern : 0;
    return picture | (coating.Picture.Page && coating.Colours ? Colours : 0) | SoilOf(coating) |
           (coating.Shader == Shading::Lit ? Lit : 0) | (coating.Shader == Shading::Spotlight ? Spotlight : 0);
}

// A way of drawing that the scenes use: a program in the state of one kind of item. The software rasteriser builds
// code for each on its first use, and a first room that met a dozen at once would keep the player waiting for a
// second; so they are made ahead, on quiet frames. Sampling and a side that is no power of two change the code too.
struct Rehearsal {
    int Features = 0;
    Pass Kind = Pass::Triangles;
    std::optional<Texture::Sampling> Sampling = {};
    bool PowerOfTwo = true;
    bool DepthWrite = false;  // of a see-through model; depth test of a triangle
};

using enum Texture::Sampling;
const Rehearsal Rehearsals[] = {
    {Flat},
    {Flat | Picture, Pass::Triangles, Smooth},
    {Flat | Picture, Pass::Triangles, Smooth, false},
    {Flat | Picture, Pass::Triangles, Sharp},
    {Flat | Picture, Pass::Triangles, Tiled},
    {Flat | Picture | Grey, Pass::Triangles, Smooth},
    {Flat | Picture | Grey, Pass::Triangles, Smooth, false},
    {Flat | Picture, Pass::Triangles, Smooth, true, true},
    {Lit, Pass::OpaqueModel},
    {Outline, Pass::OpaqueModel},
    {Lit | Pattern, Pass::OpaqueModel, Tiled},
    {Lit | Picture, Pass::OpaqueModel, Smooth},
    {Lit | Mud, Pass::OpaqueModel},
    {Lit | Pattern | Mud, Pass::OpaqueModel, Tiled},
    // Brushing and picking each take one kind of the teeth's dirt away.
    {Lit | Stain | Specks, Pass::OpaqueModel},
    {Lit | Stain, Pass::OpaqueModel},
    {Lit | Specks, Pass::OpaqueModel},
    {0, Pass::OpaqueModel},
    {Spotlight, Pass::OpaqueModel},
    {Smoothing, Pass::Triangles, Smooth, false},
    {Smoothing | Unsmoothed, Pass::Triangles, Smooth, false},
    {Lit, Pass::SeeThroughModel},
    {Lit, Pass::SeeThroughModel, {}, true, true},
    {Lit | Picture, Pass::SeeThroughModel, Smooth},
    {Lit | Pattern, Pass::SeeThroughModel, Tiled},
    {0, Pass::SeeThroughModel},
    {Spotlight, Pass::SeeThroughModel},
    {Picture, Pass::SeeThroughModel, Sharp},
    {Picture | Colours, Pass::SeeThroughModel, Sharp},
};

class GlBackend final : public Backend {
public:
    explicit GlBackend(bool showsBoxes) : m_showsBoxes(showsBoxes) {
        using Vertex = DrawList::Vertex;
        glGenVertexArrays(1, &m_smoothingArray);
        glGenBuffers(1, &m_smoothingBuffer);
        glBindVertexArray(m_smoothingArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_smoothingBuffer);
        glVertexAttribPointer(0, 2, GL_FLOAT, false, sizeof(Vec2), Offset(0));
        glEnableVertexAttribArray(0);
        glGenVertexArrays(1, &m_canvasArray);
        glGenBuffers(2, m_canvasBuffers);
        glBindVertexArray(m_canvasArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_canvasBuffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_canvasBuffers[1]);
        glVertexAttribPointer(0, 3, GL_FLOAT, false, sizeof(Vertex), Offset(offsetof(Vertex, Position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, false, sizeof(Vertex), Offset(offsetof(Vertex, Uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), Offset(offsetof(Vertex, Tint)));
        for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glPolygonOffset(-1, -2);
        Use(Flat);
    }

    ~GlBackend() override {
        glDeleteVertexArrays(1, &m_canvasArray);
        glDeleteVertexArrays(1, &m_smoothingArray);
        glDeleteBuffers(1, &m_smoothingBuffer);
        glDeleteBuffers(2, m_canvasBuffers);
    }

    // Only the boxes that changed are copied into the window's back buffer when the host shows boxes: what the buffer
    // holds elsewhere is never shown. A host that swaps gets each frame whole, as a swap leaves the buffer undefined.
    WindowChanges DrawWindow(std::span<const DrawList> lists, Rect pixels, glm::ivec2 window, bool again) override {
        const glm::ivec2 at(pixels.Min()), size(pixels.Size());
        std::vector<PixelBox> changed = std::exchange(m_unshown, {});
        for (const PixelBox& box : Draw(m_windowTarget, size.x, size.y, lists, Color::Black(), true)) {
            changed.push_back({box.Low + at, box.High + at});
        }
        LetCompilerGo();
        const PixelBox shown{at, at + size}, all{glm::ivec2(0), window};
        const bool moved = shown != m_shown || window != m_window;
        if (changed.empty() && !again && !moved) return {};
        m_shown = shown;
        m_window = window;
        const bool whole = again || moved || m_whole || !m_showsBoxes;
        WindowChanges changes{whole ? std::vector{shown} : Joined(std::move(changed))};
        std::vector<PixelBox> read;
        for (const PixelBox& box : changes.Boxes) read.push_back({box.Low - at, box.High - at});
        m_windowTarget->ReadForWindow(read);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (whole) {
            if (shown != all) ClearTo(Color::Black());
            ShowInWindow(shown);
            return {{all}, true};
        }
        for (const PixelBox& box : changes.Boxes) ShowInWindow(box);
        changes.Whole = changes.Boxes == std::vector{all};
        return changes;
    }

    void DrawPicture(std::span<const DrawList> lists, Color background, Texture& picture) override {
        const int width = picture.Width(), height = picture.Height();
        const bool wholeScreen = picture.Size() == Device::ScreenSize();
        const bool kept = wholeScreen && !m_whole;
        // Any other picture is drawn on a target made for it alone, which goes with it: a portrait or a page may
        // come once in a long while, and a target holds three pictures of its size.
        std::optional<GlTarget> own;
        const std::vector<PixelBox> drawn = Draw(kept ? m_windowTarget : own, width, height, lists, background, kept);
        // The window still shows what was there before.
        if (kept) RememberUnshown(drawn);
        LetCompilerGo();
        TextureUploads::ReadBack(picture);
    }

    void DrawWhole(bool whole) override { m_whole = whole; }

    bool Prepare() override {
        if (m_rehearsed == std::size(Rehearsals)) return false;
        if (!m_rehearsalTarget) m_rehearsalTarget.emplace(4, 4);
        m_rehearsalTarget->BindRough();
        Rehearse(Rehearsals[m_rehearsed++]);
        if (m_rehearsed < std::size(Rehearsals)) return true;
        m_rehearsalTarget.reset();
        LetCompilerGo();
        return false;
    }

private:
    // The shader compiler keeps a library of its built-in functions, some 7 MB, from the first program it makes until
    // it is let go, and builds it again for the next one in a few milliseconds. Programs are rare after the ways of
    // drawing made ahead, so it is let go after each picture that made one, but not between the ways made ahead.
    void LetCompilerGo() {
        const bool rehearsing = m_rehearsed > 0 && m_rehearsed < std::size(Rehearsals);
        if (!m_compiled || rehearsing) return;
        glReleaseShaderCompiler();
        m_compiled = false;
    }

    // From the finished picture, as bound for reading, to where it is shown in the window's back buffer.
    void ShowInWindow(const PixelBox& box) const {
        const glm::ivec2 from = box.Low - m_shown.Low, to = box.High - m_shown.Low;
        glBlitFramebuffer(from.x, from.y, to.x, to.y, box.Low.x, box.Low.y, box.High.x, box.High.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }

    void RememberUnshown(std::span<const PixelBox> boxes) {
        for (const PixelBox& box : boxes) m_unshown.push_back({box.Low + m_shown.Low, box.High + m_shown.Low});
        // Screenshots without a window to show them in would gather boxes without end.
        if (m_unshown.size() <= MostUnshown) return;
        PixelBox all;
        for (const PixelBox& box : m_unshown) all.Add(box);
        m_unshown = {all};
    }

    // One triangle without area, which builds the code and draws nothing.
    void Rehearse(const Rehearsal& rehearsal) {
        glViewport(0, 0, 4, 4);
        glDisable(GL_SCISSOR_TEST);
        const int side = rehearsal.PowerOfTwo ? 4 : 3;
        Texture picture(side, side);
        if (rehearsal.Sampling) {
            picture.Filter = *rehearsal.Sampling;
            TextureUploads::Bind(picture);
        }
        if (rehearsal.Features & Smoothing) {
            SwitchFor(Pass::Triangles, false);
            glDisable(GL_BLEND);
            Use(rehearsal.Features);
            // A box drawn as triangles and one drawn as a point, into the rehearsal's own picture.
            const PixelBox boxes[] = {{glm::ivec2(0), glm::ivec2(BoxOfTriangles)}, {glm::ivec2(0), glm::ivec2(1)}};
            DrawBoxes(boxes, 4, 4);
            return;
        }
        if (rehearsal.Kind == Pass::Triangles) {
            SwitchFor(Pass::Triangles, rehearsal.DepthWrite);
            glDepthMask(false);
            Use(rehearsal.Features);
            const DrawList::Vertex corners[3] = {};
            const std::uint32_t indices[3] = {0, 1, 2};
            glBindVertexArray(m_canvasArray);
            glBindBuffer(GL_ARRAY_BUFFER, m_canvasBuffers[0]);
            glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
            DrawIndices(0, 3);
            return;
        }
        SwitchFor(rehearsal.Kind, true);
        glDepthMask(rehearsal.Kind == Pass::OpaqueModel || rehearsal.DepthWrite);
        glCullFace(rehearsal.Features & Outline ? GL_FRONT : GL_BACK);
        GlProgram& program = Use(rehearsal.Features);
        if (rehearsal.Features & Colours) {
            glUniform1i(program.Uniform("colours"), 1);
            glActiveTexture(GL_TEXTURE1);
            TextureUploads::Bind(picture);
            glActiveTexture(GL_TEXTURE0);
        }
        BindGeometry(m_nothing);
        DrawIndices(0, 3);
    }

    // What lies under the last model is drawn rough and smoothed; what lies above it, text above all, stays sharp.
    // In the window's picture only what changed since the last frame is drawn again: the rough picture where items
    // changed, and the finished one as far around as the smoothing reaches. There the still scenery under the
    // moving models is not drawn again either, but copied from the picture kept of it.
    // Gives the boxes of the finished picture that were drawn anew, none when nothing changed since the last picture.
    std::vector<PixelBox> Draw(std::optional<GlTarget>& target, int width, int height, std::span<const DrawList> lists,
                               Color back, bool kept) {
        const PixelBox whole{glm::ivec2(0), glm::ivec2(width, height)};
        const bool fresh = !target || !target->HasSize(width, height);
        if (fresh) target.emplace(width, height);
        if (kept && (fresh || m_whole)) {
            m_changes.Forget();
            m_scenery.Forget();
        }
        m_skipping = kept && !m_whole;
        // Each box's smoothing reads only the rough picture of its own and the unchanged picture around it.
        const std::vector<PixelBox> changes =
            kept ? m_changes.Compare(lists, whole.High, back, 2 * SmoothingReach + 1) : std::vector{whole};
        m_order = SettledFirst(lists, m_skipping ? &m_changes : nullptr);
        std::optional<KeptScenery::Plan> scenery;
        if (m_skipping && !changes.empty()) scenery = m_scenery.Next(lists, m_changes, m_order);
        if (scenery && scenery->Remake) {
            drawing = whole;
            DrawKept(*target, width, height, lists, back, scenery->From);
        }
        std::vector<PixelBox> finished;
        if (!changes.empty()) {
            for (const PixelBox& drawn :
                 DrawChanged(*target, width, height, lists, back, changes, scenery ? scenery->From : DrawPlace{})) {
                if (!drawn.Empty()) finished.push_back(drawn);
            }
        }
        drawing = whole;
        target->ReadFinished();
        return finished;
    }

    // The whole picture of the items before `end`, which all lie under the last model.
    void DrawKept(GlTarget& target, int width, int height, std::span<const DrawList> lists, Color back, DrawPlace end) {
        target.BindKept();
        glEnable(GL_SCISSOR_TEST);
        Scissor(Vec2(0), Vec2(width, height));
        ClearTo(back);
        m_skipping = false;
        for (std::size_t index = 0; index < lists.size() && DrawPlace{index, 0} < end; ++index) {
            BeginCamera(lists[index], true);
            m_depthOf.reset();
            DrawItems(lists[index], index, 0, index == end.List ? end.Item : lists[index].Items.size());
        }
        m_skipping = true;
        glDisable(GL_SCISSOR_TEST);
    }

    // Inside the changed boxes, from the kept picture of what comes before `from`, or from nothing. Gives the boxes
    // of the finished picture that may have changed. Each part of the drawing is done for all the boxes before the
    // next, as the software rasteriser's threads are set to work again for each picture drawn into in turn: a small
    // box drawn apart from the pet's would wake them three times more a frame for a few pixels.
    std::vector<PixelBox> DrawChanged(GlTarget& target, int width, int height, std::span<const DrawList> lists,
                                      Color back, std::span<const PixelBox> changes, DrawPlace from) {
        const PixelBox whole{glm::ivec2(0), glm::ivec2(width, height)};
        std::vector<PixelBox> finished;
        for (const PixelBox& changed : changes) finished.push_back(changed.Grown(SmoothingReach).Within(whole));
        const std::optional<DrawPlace> lastModel = LastModel(lists);
        lastModel ? target.BindRough() : target.BindFinished();
        glEnable(GL_SCISSOR_TEST);
        for (const PixelBox& changed : changes) {
            drawing = changed;
            Scissor(Vec2(0), Vec2(width, height));
            if (from == DrawPlace{}) {
                ClearTo(back);
            } else {
                target.CopyKept(drawing.Low.x, drawing.Low.y, drawing.High.x, drawing.High.y);
            }
        }
        // Where the lists are drawn: the rough picture's boxes, and after the smoothing what it gave.
        std::vector<PixelBox> boxes(changes.begin(), changes.end());
        for (std::size_t index = from.List; index < lists.size(); ++index) {
            const DrawList& list = lists[index];
            const std::size_t first = index == from.List ? from.Item : 0;
            const bool smoothed = lastModel && lastModel->List == index;
            Upload(list);
            DrawItemsIn(boxes, list, index, first, smoothed ? lastModel->Item + 1 : list.Items.size(), first == 0,
                        DepthBefore(list, m_order[index], first));
            if (!smoothed) continue;
            // The models were drawn in each box from the same depth, so each leaves the same.
            const std::optional<DrawOrder> depthAbove = m_depthOf;
            std::vector<bool> keepsFinished;
            for (const PixelBox& box : finished) {
                drawing = box;
                keepsFinished.push_back(!DepthTestedAbove(list, index, lastModel->Item + 1));
            }
            boxes = Smooth(target, width, height, finished, keepsFinished, from != DrawPlace{});
            DrawItemsIn(boxes, list, index, lastModel->Item + 1, list.Items.size(), false, depthAbove);
        }
        glDisable(GL_SCISSOR_TEST);
        return lastModel ? boxes : finished;
    }

    // Each box in turn as `drawing`, cleared first to the list's background where it has one, and drawn from the
    // models of `depth` in the depth.
    void DrawItemsIn(std::span<const PixelBox> boxes, const DrawList& list, std::size_t listIndex, std::size_t first,
                     std::size_t end, bool clear, const std::optional<DrawOrder>& depth) {
        for (const PixelBox& box : boxes) {
            drawing = box;
            m_depthOf = depth;
            AimCamera(list);
            if (clear && list.Background.a > 0) ClearTo(list.Background);
            DrawItems(list, listIndex, first, end);
        }
    }

    // Whether an item from `first` on that is drawn where `drawing` is tests the depth of the models.
    bool DepthTestedAbove(const DrawList& list, std::size_t listIndex, std::size_t first) const {
        for (std::size_t at = first; at < list.Items.size(); ++at) {
            const std::size_t item = m_order[listIndex][at];
            if (!list.Items[item].Style.BehindModels) continue;
            if (!m_skipping || !m_changes.Bounds(listIndex, item).Within(drawing).Empty()) return true;
        }
        return false;
    }

    static void SwitchFor(Pass kind, bool depthTest) {
        Switch(GL_BLEND, kind != Pass::OpaqueModel);
        Switch(GL_POLYGON_OFFSET_FILL, kind == Pass::SeeThroughModel);
        Switch(GL_CULL_FACE, kind != Pass::Triangles);
        Switch(GL_DEPTH_TEST, depthTest);
    }

    void AimCamera(const DrawList& list) {
        const glm::ivec2 corner(glm::round(list.Viewport.Min())), size(glm::round(list.Viewport.Size()));
        glViewport(corner.x, corner.y, size.x, size.y);
        ClipTo(list, {});
    }

    void BeginCamera(const DrawList& list, bool clear) {
        AimCamera(list);
        if (clear && list.Background.a > 0) ClearTo(list.Background);
        Upload(list);
    }

    void Upload(const DrawList& list) {
        glBindVertexArray(m_canvasArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_canvasBuffers[0]);
        glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices).size_bytes(), list.Vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices.size() * 4, list.Indices.data(), GL_STREAM_DRAW);
    }

    // The models of each place in the order hide one another, but never those of a later place.
    void DrawItems(const DrawList& list, std::size_t listIndex, std::size_t first, std::size_t end) {
        for (std::size_t at = first; at < end; ++at) {
            const std::size_t index = m_order[listIndex][at];
            const DrawList::Item& item = list.Items[index];
            if (item.Kind != Pass::Triangles && m_depthOf != item.Style.Order) {
                m_depthOf = item.Style.Order;
                ClipTo(list, {});
                glDepthMask(true);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            if (m_skipping && m_changes.Bounds(listIndex, index).Within(drawing).Empty()) continue;
            ClipTo(list, item.Style.Clip);
            SwitchFor(item.Kind, item.Kind != Pass::Triangles || (item.Style.BehindModels && m_depthOf));
            if (item.Kind == Pass::Triangles) {
                DrawTriangles(list, item);
            } else {
                DrawModel(list, list.Models[item.First], item.Kind == Pass::SeeThroughModel);
            }
        }
    }

    // Inside each box, into the finished picture, which stays bound. Over the kept picture, only near the pixels that
    // differ from the last frame's rough picture, into the last frame's smoothed picture, which then holds this
    // frame's and is copied: the rest smooths as it did then. Elsewhere nothing is remembered, since a moving camera
    // changes most pixels. There, in a box where what is drawn above takes nothing from the depth, the finished
    // picture is drawn again only in a few boxes round where the smoothing changed and where something above changed:
    // elsewhere it holds what this frame would draw. Gives the boxes of the finished picture to draw again.
    std::vector<PixelBox> Smooth(GlTarget& target, int width, int height, std::span<const PixelBox> boxes,
                                 const std::vector<bool>& keepsFinished, bool overKept) {
        if (!overKept) {
            target.ForgetLast();
            target.BindFinished();
            for (const PixelBox& box : boxes) {
                drawing = box;
                SmoothFrom(target, width, height, Everywhere(target, width, height));
            }
            return {boxes.begin(), boxes.end()};
        }
        // The first time, the finished picture knows nothing of the smoothed one.
        const bool remembered = !target.LastPixels().empty();
        if (!remembered) RememberWhole(target, width, height);
        // The boxes lie far enough apart that none reads what another changes.
        std::vector<SmoothingAreas> areas;
        for (const PixelBox& box : boxes) {
            const PixelBox read = box.Grown(SmoothingReach).Within({glm::ivec2(0), glm::ivec2(width, height)});
            const std::span<const std::uint32_t> rough = target.RoughPixels(read);
            areas.push_back(AreasToSmooth(rough, read, target.LastPixels(), width, box, CellSide, SmoothingWeighs));
            target.RememberLast(read, rough);
        }
        target.BindLastSmoothed();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            drawing = boxes[i];
            SmoothFrom(target, width, height, areas[i]);
        }
        std::vector<PixelBox> redrawn;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            drawing = boxes[i];
            const std::vector<PixelBox> own = keepsFinished[i] && remembered ? Redrawn(areas[i]) : std::vector{drawing};
            redrawn.insert(redrawn.end(), own.begin(), own.end());
        }
        for (const PixelBox& box : redrawn) target.CopyLastSmoothed(box);
        target.BindFinished();
        return redrawn;
    }

    // Within `drawing`, a few boxes round all that the areas and the changes above the last model touch.
    std::vector<PixelBox> Redrawn(const SmoothingAreas& areas) {
        m_redrawn.clear();
        for (const std::vector<PixelBox>* boxes : {&areas.Edges, &areas.Flat}) {
            m_redrawn.insert(m_redrawn.end(), boxes->begin(), boxes->end());
        }
        m_redrawn.insert(m_redrawn.end(), m_changes.SharpChanges().begin(), m_changes.SharpChanges().end());
        return Gathered(m_redrawn, drawing, RedrawnTile, RedrawnWaste, MostRedrawn);
    }

    // All of `drawing`. Drawn whole for comparison, it is smoothed without looking for flat areas, so that a
    // comparison shows whether leaving them out changes the picture.
    SmoothingAreas Everywhere(GlTarget& target, int width, int height) const {
        if (m_whole) return {{drawing}, {}};
        const PixelBox read = drawing.Grown(SmoothingReach).Within({glm::ivec2(0), glm::ivec2(width, height)});
        return AreasToSmooth(target.RoughPixels(read), read, {}, width, drawing, CellSide, SmoothingWeighs);
    }

    // From the rough picture, inside the areas and `drawing`, into the frame that is bound.
    void SmoothFrom(const GlTarget& target, int width, int height, const SmoothingAreas& areas) {
        Scissor(Vec2(0), Vec2(width, height));
        target.BindRoughPicture();
        SmoothInto(width, height, areas);
    }

    // The whole rough picture as the last frame's, and its smoothed copy.
    void RememberWhole(GlTarget& target, int width, int height) {
        const PixelBox whole{glm::ivec2(0), glm::ivec2(width, height)};
        const std::span<const std::uint32_t> rough = target.RoughPixels(whole);
        const SmoothingAreas areas = AreasToSmooth(rough, whole, {}, width, whole, CellSide, SmoothingWeighs);
        target.RememberLast({rough.begin(), rough.end()});
        target.BindLastSmoothed();
        glDisable(GL_SCISSOR_TEST);
        target.BindRoughPicture();
        SmoothInto(width, height, areas);
        glEnable(GL_SCISSOR_TEST);
    }

    // Smooths the edges of the picture bound for sampling, inside the areas, into the frame bound for drawing. The
    // software rasteriser runs every line of a program for every pixel, so the flat areas are only copied.
    void SmoothInto(int width, int height, const SmoothingAreas& areas) {
        glViewport(0, 0, width, height);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        if (!areas.Flat.empty()) {
            Use(Smoothing | Unsmoothed);
            DrawBoxes(areas.Flat, width, height);
        }
        if (!areas.Edges.empty()) {
            GlProgram& program = Use(Smoothing);
            glUniform2f(program.Uniform("texel"), 1.0f / width, 1.0f / height);
            DrawBoxes(areas.Edges, width, height);
        }
    }

    // A box that is small in either way is drawn as points, one for each cell of the picture's grid that it touches,
    // and cut to the box by the scissor: the software rasteriser shades a block of pixels for each triangle that
    // touches it, and two triangles of a narrow box share most of its blocks. A point whose middle lies outside the
    // picture would not be drawn at all, so a cell that reaches beyond it is drawn as triangles.
    void DrawBoxes(std::span<const PixelBox> boxes, int width, int height) {
        m_corners.clear();
        m_cells.clear();
        const Vec2 size(width, height);
        const auto triangles = [&](const PixelBox& box) {
            const Vec2 low = Vec2(box.Low) / size, high = Vec2(box.High) / size;
            m_corners.insert(m_corners.end(),
                             {low, {high.x, low.y}, {low.x, high.y}, {low.x, high.y}, {high.x, low.y}, high});
        };
        for (const PixelBox& box : boxes) {
            const glm::ivec2 extent = box.High - box.Low;
            if (extent.x >= BoxOfTriangles && extent.y >= BoxOfTriangles) {
                triangles(box);
                continue;
            }
            const glm::ivec2 first = glm::ivec2(glm::floor(Vec2(box.Low) / float(CellSide))) * CellSide;
            for (int y = first.y; y < box.High.y; y += CellSide) {
                for (int x = first.x; x < box.High.x; x += CellSide) {
                    const PixelBox cell{{x, y}, {x + CellSide, y + CellSide}};
                    if (cell.High.x > width || cell.High.y > height) {
                        triangles(cell.Within(box));
                    } else {
                        m_cells.push_back((Vec2(x, y) + CellSide / 2.0f) / size);
                    }
                }
            }
        }
        const auto corners = static_cast<GLsizei>(m_corners.size());
        m_corners.insert(m_corners.end(), m_cells.begin(), m_cells.end());
        glBindVertexArray(m_smoothingArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_smoothingBuffer);
        glBufferData(GL_ARRAY_BUFFER, std::span(m_corners).size_bytes(), m_corners.data(), GL_STREAM_DRAW);
        if (corners > 0) glDrawArrays(GL_TRIANGLES, 0, corners);
        if (!m_cells.empty()) glDrawArrays(GL_POINTS, corners, static_cast<GLsizei>(m_cells.size()));
    }

    void DrawTriangles(const DrawList& list, const DrawList::Item& item) {
        GlProgram& program = Use(Flat | (item.Style.Picture ? Picture : 0) | (item.Style.Grey ? Grey : 0));
        glUniformMatrix4fv(program.Uniform("viewProjection"), 1, false, &list.ViewProjection[0][0]);
        if (item.Style.Picture) TextureUploads::Bind(*item.Style.Picture);
        Switch(GL_CULL_FACE, item.Style.FrontOnly);
        if (item.Style.FrontOnly) {
            glFrontFace(GL_CW);
            glCullFace(GL_BACK);
        }
        glDepthMask(false);
        glBindVertexArray(m_canvasArray);
        DrawIndices(item.First, item.Count);
    }

    // TODO(engine): in a room the breathing pet is still the most of a drawn frame's processor time, and of an idle
    // window's: a visible game left on the muddy terrace (bench/idle-window.sh) takes 92 to 100 % of one core as the
    // machine's other work comes and goes, some 32 ms a frame at 30 frames a second, a fourth of it on the main thread;
    // measured at the same time as the build before the changes told below, with a load of 16 to 23 on the machine,
    // 92 to 100 % where it took 99 to 112.
    // A quiet machine takes more of one core by drawing more frames, not dearer ones: the frame loop sleeps once a
    // frame until the next is due, and a frame that ends late is followed at once by the next, none drawn twice, so
    // that a busy machine draws fewer. Counted in the window, the game drew 29.2 frames a second at a load of 16 to 20
    // and 25 to 28 at 25 to 57, while a frame took 33 to 39 ms of processor time at every load, 9 to 11 of them on the
    // main thread, with no trend in the load; 114 % on a quiet machine is 38 ms at 30 frames. Nothing spins while it
    // waits: the rasteriser's threads and the main thread wait asleep in the kernel, at barriers, on conditions and in
    // the frame's sleep, the kernel takes some 3 % of the samples, and the window's events are only polled, some 8
    // polls a frame that return at once. The clock of the cores and their counters cannot be read on this virtual
    // machine. So under one core on a quiet machine wants a frame of some 33 ms, a tenth less than now.
    // Showing the changed boxes in the window took 7 % of one core more while the rasteriser drew each copy into the
    // window as a picture; the copy made for the window on the main thread (GlTarget::ReadForWindow) takes 2 %.
    // The main thread takes some 8 ms of a frame: the pet's corners and triangles handed to the rasteriser 2, finding
    // the areas to smooth 1.2, copies of the pet's box 1.9 (the kept picture into the rough one 0.6, the window's
    // boxes 0.55 and their copy into its back buffer 0.2, the last smoothed picture into the finished one 0.3, the
    // rough picture read back 0.3 and kept as the last frame's 0.2), and collecting the lists 0.5. Finding the areas
    // marks a changed row's changed pixels four at a time and looks only at the cells that hold one, and weighs the
    // brightness of four pixels at once, where each cell's pixels were compared and weighed one by one: a fourth less
    // (1.16 to 0.87 ms on two real frames of the terrace), and the main thread 0.3 to 1.4 % of one core less in three
    // pairs. Each time the rasteriser's threads are set to work costs some 0.7 % of one core (a frame that finished
    // each of its ten models apart took 7 to 8 % more), and they are set to work for each picture drawn into in turn:
    // the rough one for the models, the last smoothed one for the smoothing, the finished one for the panels. The
    // terrace changes in two boxes a frame, the pet's, some 625 by 655 pixels, and a bobbing button's at the lower
    // right, 70 by 95, and each box went through all three apart: the threads were set to work five times a frame,
    // each of them slept and woke 15 times, and the main thread switched 680 times a second. Each part is now drawn in
    // all the boxes before the next: three times a frame, 10 wake-ups of each thread, and 480 switches of the main
    // thread a second; in pairs at a load of 33 to 57 it took less in seven of nine, some 1 to 2 % of a frame's 34 to
    // 39 ms of processor time. The number of threads cannot follow the size of what changed: the driver starts
    // them when the display opens, and sets every one to work for each picture, however few of its tiles are drawn.
    // The smoothing could write the finished picture beside its own, once the last smoothed picture is copied into it
    // ahead, so that the panels follow in the same work and the threads are set to work twice a frame; not tried, as
    // every program of the panels would then be built and made ahead for two pictures as well as for one, the
    // panels would keep the smoothed picture by a colour mask of each picture, which needs a later OpenGL ES, and
    // the smoothing's stores to two pictures cost too, for some 0.7 %.
    // The pet's box is the box round the gift at its left, the pet and what changes at its right, joined as they lie
    // within the smoothing's reach of one another, and the copies of the kept picture and of the rough one read back
    // and kept cover all of it, some 1.3 ms of the main thread a frame, where the bounds of what changed hold less.
    // Cutting the copies to those bounds would need the drawing cut to them too, as whatever is drawn in the box is
    // drawn over the copy; not tried. The kept depth cannot be left out of the copy on the terrace: settled models lie
    // before the pet in its list, and the pet is drawn against their depth.
    // The window is already shown from a back buffer in shared memory, so the copy in the window's order is the only
    // one that its path could lose; a finished picture kept in the window's order would lose it, but the finished
    // picture shares its depth with the rough one, which the smoothing reads as a picture whose rows run from the
    // bottom. Tried and dropped: the finished picture and the last smoothed one kept in the window's order of colours,
    // so that reading the boxes out for the window is a copy and not a conversion of each pixel, took that reading
    // from 7 to 5 % of the main thread, too little to show in three pairs; a model's coatings drawn first and then all
    // its outlines with one program, so that the program changes about half as often, took as much (118.3 against
    // 117.7 % and 132.6 against 132.5, in pairs); and posing the corners once for both passes can save no more than
    // an outline pass whose vertex program leaves the bones out altogether, 0.1 to 0.3 % of one core of the main
    // thread, less the work of posing them.
    // The models of a frame go to the rasteriser together when the frame is first read: handed over in parts of 24,000
    // corners, so that its threads could fill the first while the later ones were shaded, they woke the threads for
    // each part, which took 2 to 3 % of one core more and a fortieth of a drawn frame's processor time, and a machine
    // with a load of 25 to 30 showed no loss in the 95th percentile of a frame without them.
    // With each part of a frame finished before the next, on eight rasteriser threads, the models over the kept scenery
    // take about 18 ms of 32, the smoothing pass 6.6 to 7.4 (some 68,000 pixels smoothed and 44,000 copied a frame),
    // finding its areas 1.8 on the main thread, the panels drawn again over the pet 1.8, the copies of the kept
    // picture, of the rough one read back and of the window's boxes 2.3, and comparing the lists with the last frame's
    // and all outside the drawing about 1 (the lists' looks are hashed eight bytes at a time). Cells are smoothed again
    // only where a changed pixel weighs in (two pixels round it), which took a tenth off the pass, where each cell
    // beside a changed one was; and the panels are drawn again in some seven boxes of 220,000 pixels together round
    // what the smoothing and the panels changed, where the box round them all held 390,000 and took the buttons at both
    // sides of the terrace in (2.8 ms to 1.8). That changed box, 547 by 658 pixels, holds the dirty pet and the gift at
    // its feet, which bobs, and their own boxes overlap: drawing them apart would draw the pet's shapes twice, as its
    // cost lies in its triangles. The smoothing pass costs what its pixels take to shade and not what its points take
    // to set up: the edges' cells drawn as points of eight pixels, a quarter as many, cost a fifth more for the pixels
    // they take besides, and reading the pixel's own colour by its place in place of through the filter changed nothing
    // measurable. Measured in the window two builds at a time, so that the machine's load falls on both alike (one
    // build against itself differs by 1 %), these take less of one core than the drawing as it is: no outlines at all
    // 12 to 14 %, the edges' cells copied as flat ones 11 to 13 %, a clean pet 2 to 4 %, four rasteriser threads in
    // place of eight 3 to 6 %, six 1 to 3 %. Fewer threads keep the picture, but with a load of 20 to 30 on the machine
    // four made the 95th percentile of a frame worse by up to 20 ms in the album, the painting and some mini-games, six
    // changed a drawn frame's processor time in the benchmark by less than 1 %, and what either costs the 95th
    // percentile at a load of 8 could not be measured on a machine that busy. In the window, at a load of 46 to 59,
    // six took 0.35 to 0.55 ms more of a frame's 31 to 37 in three pairs, and four at 16 to 29 took 0.7 to 1.1 ms less
    // of 33 to 37 in two: at the higher load fewer threads saved nothing. A choice of the shell triangles could
    // save no more than drawing no outlines, less its own work on the main thread. Of a single-threaded frame's 186 M
    // instructions the outlines take 36 M (25 M in the rasteriser's own code, 9 M in its compiled programs), and their
    // cost goes with the number of shell triangles that reach the rasteriser, not with their pixels: culling every one
    // of them after their corners are shaded saves as much as not drawing them, drawn at no width they cost as much,
    // and a flat colour saves nothing. A shell made from a coarser copy of each ball, capsule and lathe 60 pixels or
    // more across (the head, the body and the ears among them) saves too little and shows: twice as coarse, 7 M of the
    // 186 M; four times, 14 M, and 12 to 18 M of a washing frame's 250 to 550 M. The outline a few pixels wide does not
    // hide the coarser silhouette, whose flat sides cut into it between their corners: twice as coarse, 6,100 to 9,600
    // pixels of a room differ from its picture by more than two levels, and the ears' outlines turn to polygons; four
    // times, 8,700 to 14,200, and they vanish midway along each side. Only shell triangles near the silhouette need
    // drawing, but which those are changes with the pose, and a rule that tells them apart by their vertices misses on
    // small shapes and on the caps of prisms, whose outlines lean out from faces that look away; the shader of one
    // corner cannot see the others, so the choice would have to be made on the processor from the posed corners, and
    // shown to leave out only what the body hides, for every kind of shape. A frame of the muddy terrace hands over
    // some 9,600 shell triangles, two thirds of them of convex shapes; a shell triangle that lies deeper than all of
    // its convex shape's outline and inside that outline by more than its width is surely hidden by the shape, but only
    // 1,150 of them are, an eighth, as the outline of a shape seen aslant spans most of its depth. Fewer frames would
    // show: the game draws 30 a second, and on the terrace the pet plays clips of its own between its breaths, a dirty
    // one scratching and squinting under waving stink lines. Tried and dropped: half the triangles save a seventh, but
    // eye whites turn to polygons; shapes drawn front to back save a thirtieth, and shapes that touch could swap; a
    // pass of depth ahead cost more than it saved; a depth of 16 bits gained nothing; holding a pose until it moves
    // half a pixel moves the pet in steps; the noise read from textures in three places cost more than computing it;
    // smoothing whole squares of 8 to 32 pixels round each edge, in fewer boxes, cost more than the boxes it saved;
    // finding the brightness of each pixel of the changed box once for all the cells round it, in place of each cell's
    // own, cost more than it saved, as most cells lie beyond reach of a change; a discard early in the smoothing saves
    // nothing, as the rasteriser runs the rest of the program for the whole block anyway.
    void DrawModel(const DrawList& list, const ModelDraw& model, bool seeThrough) {
        m_boneRows.clear();
        for (const Mat4& bone : model.Bones) {
            const Mat4 rows = glm::transpose(bone);
            m_boneRows.insert(m_boneRows.end(), {rows[0], rows[1], rows[2]});
        }
        BindGeometry(*model.Triangles);
        glFrontFace(glm::determinant(glm::mat3(model.Bones[0])) < 0 ? GL_CCW : GL_CW);
        for (std::size_t i = 0; i < model.Coatings.size(); ++i) {
            const Coating& coating = model.Coatings[i];
            const Geometry::Range& range = model.Triangles->Ranges[i];
            if (coating.SeeThrough != seeThrough || range.Count == 0) continue;
            // A solid that is fading out still hides its own far side.
            const Finish& finish = model.Shapes->Finishes()[i];
            const bool shaded = coating.Shader == Shading::Lit || coating.Shader == Shading::Flat;
            glDepthMask(!seeThrough || (shaded && !finish.SeeThrough && !finish.Flat));
            glCullFace(GL_BACK);
            SetUniforms(Use(FeaturesOf(coating)), list, model, coating);
            DrawIndices(range.First, range.Count);
            if (range.Outlined == 0 || !shaded || finish.SeeThrough) continue;
            glCullFace(GL_FRONT);
            SetUniforms(Use(Outline), list, model, coating);
            DrawIndices(range.First, range.Outlined);
        }
    }

    void SetUniforms(GlProgram& program, const DrawList& list, const ModelDraw& model, const Coating& coating) {
        const auto set3 = [&](const char* name, Vec3 v) { glUniform3f(program.Uniform(name), v.x, v.y, v.z); };
        const auto set4 = [&](const char* name, Vec4 v) { glUniform4f(program.Uniform(name), v.x, v.y, v.z, v.w); };
        const auto channels = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
        const Rect &view = list.Viewport, &uv = coating.Picture.Uv;
        glUniformMatrix4fv(program.Uniform("viewProjection"), 1, false, &list.ViewProjection[0][0]);
        glUniform4fv(program.Uniform("bones"), static_cast<GLsizei>(m_boneRows.size()), &m_boneRows[0].x);
        set4("tint", channels(coating.Tint));
        set4("paint", channels(coating.Paint));
        set4("emission", {coating.Emission, coating.Shader == Shading::Additive});
        set4("region", {uv.Min(), uv.Size()});
        set4("spot", {view.Min() + Vec2(coating.Circle) * view.Size(), Vec2(coating.Circle.z, 0.012f) * view.height});
        set3("light", channels(list.Light));
        set3("outline", {view.Size() / 2.0f, model.OutlinePixels});
        set3("sun", list.ViewRotation * TowardsSun);
        set3("glint", list.ViewRotation * glm::normalize(TowardsSun + Vec3(0, 0, -0.6f)));
        set3("soil", coating.Soil);
        if (coating.Colours) {
            glUniform1i(program.Uniform("colours"), 1);
            glActiveTexture(GL_TEXTURE1);
            TextureUploads::Bind(*coating.Colours);
            glActiveTexture(GL_TEXTURE0);
        }
        if (const Texture* picture = coating.Picture.Page ? coating.Picture.Page : coating.Pattern) {
            TextureUploads::Bind(*picture);
        }
    }

    GlProgram& Use(int features) {
        auto found = m_programs.find(features);
        if (found == m_programs.end()) {
            std::string defines = "#define MAX_BONES " + std::to_string(Mesh::MaxBones) + "\n" +
                                  "#define SMOOTHING_CONTRAST " + std::to_string(SmoothingContrast) + "\n" +
                                  "#define CELL_SIDE " + std::to_string(CellSide) + "\n";
            for (std::size_t bit = 0; bit < std::size(FeatureNames); ++bit) {
                if (features >> bit & 1) defines += std::string("#define ") + FeatureNames[bit] + "\n";
            }
            const auto [vertex, fragment] =
                features & Smoothing ? std::pair(shaders::SmoothingVertex, shaders::SmoothingFragment)
                : features & Flat    ? std::pair(shaders::CanvasVertex, shaders::CanvasFragment)
                                     : std::pair(shaders::ModelVertex, shaders::ModelFragment);
            found = m_programs.try_emplace(features, defines, vertex, fragment).first;
            m_compiled = true;
        }
        found->second.Use();
        return found->second;
    }

    GlLifetime m_lifetime;
    bool m_showsBoxes;
    std::vector<PixelBox> m_unshown;  // drawn into the window's picture, in the window's pixels, but not shown yet
    ScreenChanges m_changes;
    KeptScenery m_scenery;
    DrawingOrder m_order;
    bool m_whole = false;
    bool m_skipping = false;
    PixelBox m_shown;  // where the window last showed the picture
    glm::ivec2 m_window{0};
    std::map<int, GlProgram> m_programs;
    std::optional<GlTarget> m_windowTarget;
    GLuint m_canvasArray = 0;
    GLuint m_smoothingArray = 0;
    GLuint m_smoothingBuffer = 0;
    std::vector<PixelBox> m_redrawn;
    std::vector<Vec2> m_corners;
    std::vector<Vec2> m_cells;
    std::optional<DrawOrder> m_depthOf;
    std::size_t m_rehearsed = 0;
    bool m_compiled = false;  // a program was made since the compiler was let go
    std::optional<GlTarget> m_rehearsalTarget;
    Geometry m_nothing{.Vertices = std::vector<Geometry::Vertex>(3), .Indices = {0, 1, 2}};
    GLuint m_canvasBuffers[2] = {};
    std::vector<Vec4> m_boneRows;
};

}  // namespace

std::unique_ptr<Backend> MakeGlBackend(bool showsBoxes) { return std::make_unique<GlBackend>(showsBoxes); }

}  // namespace engine
