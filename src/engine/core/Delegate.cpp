/*
 * Draws identities from an atomic counter, so threads never share a number.
 */
#include "engine/core/Delegate.h"

#include <atomic>

namespace engine {

CallbackId CallbackId::Unique() {
    static std::atomic<std::size_t> count;
    CallbackId id;
    id.m_method[1] = ++count;
    return id;
}

}  // namespace engine
