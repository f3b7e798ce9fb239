#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Hides its object at first, and shows it some time after it is asked to.
class Delay : public Behaviour {
public:
    float delayTime = 1;
    bool IsStartShow = false;

    void Describe(Fields& fields) override;
    void ShowEffect();
    void StopEffect();

private:
    void OnBegin() override;

    bool m_asked = false;
};

}  // namespace tuvo
