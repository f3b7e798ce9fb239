#pragma once

#include "engine/widgets/Widget.h"
#include "framework/Prelude.h"

namespace tuvo {

// Lays the shown ones of its widgets out in a row centred on x = 0, such as a coin and a price.
class CenterElements : public Behaviour {
public:
    std::vector<Ref<Widget>> Widgets;
    // The space after the first shown widget, after the second, and so on.
    std::vector<int> Gaps;
    int CommonY = 0;
    bool IsDirty = false;

    void Describe(Fields& fields) override;
    void Center();

private:
    void OnBegin() override { IsDirty = true; }
    void Tick() override;
};

}  // namespace tuvo
