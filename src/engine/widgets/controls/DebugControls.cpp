/*
 * Draws controls that last only for the frame in which they are called. A call hands the overlay
 * its marks and, if it takes input, compares the pointer with its area and returns the resulting
 * value, which the caller has to keep. Between calls only the overlay and the area of the slider
 * being dragged live on here.
 */
#include "engine/widgets/controls/DebugControls.h"

#include "engine/input/Input.h"
#include "engine/text/TextQuads.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/WidgetRoot.h"

namespace engine::DebugControls {
namespace {

constexpr Color BoxColor = Color::Hex(0x2b2233, 0.85f);
constexpr Color OffColor = Color::Hex(0x6b6275);
constexpr Color OnColor = Color::Hex(0x3f9b47);
constexpr float FontPixels = 13;
constexpr float KnobPixels = 12;

struct Mark {
    Rect Area;
    Color Face;
    std::string Text;
};

// Shows the controls that were declared in this frame. One of its units is a pixel.
class Overlay : public Panel {
public:
    static void Show(Mark mark) {
        static Ref<Overlay> overlay;
        if (!overlay) {
            const Ref<SceneObject> object = SceneObject::Create("DebugControls");
            object->Layer = UILayer;
            overlay = object->Add<Overlay>();
            overlay->SortingOrder = INT_MAX;
        }
        // Set on each call, so that a unit stays one pixel when the screen's height changes.
        overlay->Object().SetLocalScale(2.f / Device::ScreenHeight);
        // The first mark of a new frame throws out the older ones; the exchange stores the new
        // frame number and gives back the old.
        if (std::exchange(overlay->m_frame, Clock::FrameCount()) != Clock::FrameCount()) overlay->m_marks.clear();
        overlay->m_marks.push_back(std::move(mark));
    }

    void Paint(Painter& painter) const override {
        // When nothing was declared in this frame, the marks left over are from an earlier one.
        if (m_frame != Clock::FrameCount()) return;
        const Vec2 half = Device::ScreenSize() / 2.f;
        for (const Mark& mark : m_marks) {
            // From the top-left corner with y down to the centre with y up: on a screen of 1000 by
            // 500, x 10, y 20 and height 30 give left -490 and bottom 250 - 50 = 200.
            const Rect area{mark.Area.x - half.x, half.y - mark.Area.Max().y, mark.Area.width, mark.Area.height};
            painter.RoundedBox(area, 4, mark.Face);
            const TextLayout text = LayoutText(mark.Text, {.FontSize = FontPixels});
            painter.Text(text, {area.Center().x - text.Size.x / 2, area.Max().y - text.Size.y}, {});
        }
    }

private:
    std::vector<Mark> m_marks;
    int m_frame = -1;
};

Vec2 Pointer() { return {Input::PointerPosition().x, Device::ScreenHeight - Input::PointerPosition().y}; }

bool Tapped(Rect area, bool lit, std::string_view text) {
    Overlay::Show({area, lit ? OnColor : OffColor, std::string(text)});
    return Input::PointerPressed() && area.Contains(Pointer());
}

float Slide(Rect area, int axis, float value, float start, float end) {
    // Shared by all sliders. The dragged one is known by its area, which must stay the same during
    // the drag; the pointer may leave it.
    static std::optional<Rect> held;
    if (Input::PointerPressed() && area.Contains(Pointer())) held = area;
    if (!Input::PointerHeld()) held.reset();
    if (held == area) value = Lerp(start, end, InverseLerp(area.Min()[axis], area.Max()[axis], Pointer()[axis]));

    Vec2 knob = area.Center();
    knob[axis] = Lerp(area.Min()[axis], area.Max()[axis], InverseLerp(start, end, value));
    Overlay::Show({area, OffColor, {}});
    // Comes after the track, since later marks are painted over earlier ones.
    Overlay::Show({{knob.x - KnobPixels / 2, knob.y - KnobPixels / 2, KnobPixels, KnobPixels}, Color::White(), {}});
    return value;
}

}  // namespace

void Box(Rect area, std::string_view title) { Overlay::Show({area, BoxColor, std::string(title)}); }
void Text(Rect area, std::string_view text) { Overlay::Show({area, Color::Clear(), std::string(text)}); }
// A tap flips the value, and no tap leaves it. The colour still shows the value from before the
// tap.
bool Switch(Rect area, bool on, std::string_view text) { return on != Tapped(area, on, text); }
float HorizontalSlider(Rect area, float value, float left, float right) { return Slide(area, 0, value, left, right); }
float VerticalSlider(Rect area, float value, float top, float bottom) { return Slide(area, 1, value, top, bottom); }

int Choice(Rect area, int chosen, const std::vector<std::string>& options) {
    area.width /= options.size();
    for (int i = 0; i < std::ssize(options); ++i, area.x += area.width) {
        if (Tapped(area, i == chosen, options[i])) chosen = i;
    }
    return chosen;
}

}  // namespace engine::DebugControls
