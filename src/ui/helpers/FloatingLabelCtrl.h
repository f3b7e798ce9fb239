#pragma once

#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace tuvo {

// A text that drifts away and removes itself when its tween ends.
class FloatingLabelCtrl : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(std::string_view text) { m_label->SetText(text); }
    void TweenEnd() { Object().Destroy(); }

private:
    Ref<Label> m_label;
};

}  // namespace tuvo
