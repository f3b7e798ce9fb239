#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// A simpler spinner for the wheel's window: it has prizes of its own, and slows down step by step from the start
// speed that brings it to rest on the prize.
class Rotate : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnClick();

    bool IsSpinning() const { return m_speed > 0; }

private:
    void PhysicsTick() override;

    // Degrees a second.
    float m_speed = 0;
};

}  // namespace tuvo
