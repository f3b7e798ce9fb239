/*
 * Measures the shown widgets from left to right, then shifts the row left by half its width.
 */
#include "ui/helpers/CenterElements.h"

namespace tuvo {

REGISTER_BEHAVIOUR(CenterElements);

void CenterElements::Describe(Fields& fields) {
    fields.Add("Widgets", Widgets).Add("Gaps", Gaps).Add("CommonY", CommonY);
}

void CenterElements::Tick() {
    if (std::exchange(IsDirty, false)) Center();
}

void CenterElements::Center() {
    std::vector<std::pair<Ref<Widget>, int>> offsets;
    int width = 0;
    for (const Ref<Widget>& widget : Widgets) {
        if (!widget || !widget->Object().ActiveSelf()) continue;
        // Indexed by shown widgets, so a hidden one uses up no gap.
        if (!offsets.empty() && offsets.size() <= Gaps.size()) width += Gaps[offsets.size() - 1];
        offsets.emplace_back(widget, width);
        width += static_cast<int>(std::lround(widget->Width()));
    }
    for (const auto& [widget, offset] : offsets) {
        widget->SetPivot(Pivot::Left);
        // Widths 40 and 60 with a gap of 10 put the left edges at -55 and -5.
        widget->Object().SetLocalPosition(Vec3(offset - width / 2, CommonY, 0));
    }
}

}  // namespace tuvo
