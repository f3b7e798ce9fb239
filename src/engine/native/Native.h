#pragma once

#include <string>
#include <string_view>

#include "engine/core/Args.h"
#include "engine/core/Delegate.h"

namespace engine {

// The bridge to the device's native layer, which the host supplies. The layer answers later by sending messages to
// named scene objects.
struct Native {
    using Layer = Delegate<Value(const std::string& className, const std::string& method, const Args& args)>;
    static inline Layer Installed;
    // Each call's method, and its text, number and flag arguments parted by spaces.
    static inline Event<const std::string&, const std::string&> Called;

    // Stands for the running application in calls that want it.
    struct Activity {};

    // The answer is empty when there is no layer.
    static Value Call(const std::string& className, const std::string& method, const Args& args = {});
    // False when no active object of that name has the handler.
    static bool Send(std::string_view objectName, std::string_view handler, const std::string& text = {});
};

}  // namespace engine
