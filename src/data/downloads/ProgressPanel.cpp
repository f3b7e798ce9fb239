/*
 * Puts a fraction between 0 and 1 on a label and a bar.
 */
#include "data/downloads/ProgressPanel.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {

void ProgressPanel::Describe(Fields& fields) {
    fields.Add("PercentLabel", PercentLabel).Add("ProgressBar", ProgressBar);
}

void ProgressPanel::Show(std::string_view pattern, double done) {
    // The comparison is false for NaN too, which becomes 0. A fraction of 0.457 shows as 45, since
    // the cast cuts off.
    done = done > 0 ? std::min(done, 1.0) : 0;
    PercentLabel->SetText(Format(pattern, static_cast<int>(done * 100)));
    ProgressBar->FillAmount = static_cast<float>(done);
}

}  // namespace tuvo
