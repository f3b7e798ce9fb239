/*
 * The liveness state is allocated apart from its Tracked object and freed by the last holder, so
 * handles can still read it after the object is gone.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace engine {

void Life::Release() {
    if (--m_state->holders == 0) delete m_state;
}

Tracked::Tracked() { m_life.m_state = new Life::State; }
Tracked::~Tracked() { EndLife(); }
// Only clears a flag, so calling it before the destructor does is harmless.
void Tracked::EndLife() { m_life.m_state->alive = false; }

void ThrowNullRef(const std::type_info& pointerType) {
    throw std::logic_error("Used a missing or destroyed " + ReplaceAll(TypeName(pointerType), "*", ""));
}

}  // namespace engine
