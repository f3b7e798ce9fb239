#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Widget;
}

namespace tuvo {

// Lies over the basin: the way back, and praise when a tool has done its work.
class WashWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void OnCreate() override;
    void OnRelease() override;

    void ButtonClick();
    void WashDone(const Value& done);

    Ref<Widget> LabelTween;
};

}  // namespace tuvo
