#pragma once

#include "framework/GameLog.h"
#include "framework/Prelude.h"

namespace tuvo::InvokeUtils {

// Calls the handler that the target describes under this name. False when it has none, or when the call failed,
// which is logged.
template <Described T>
bool Invoke(T& target, std::string_view name, const Args& args = {}) {
    const Fields fields = FieldsOf(target);
    const NamedHandler* handler = fields.FindHandler(name);
    if (!handler) return false;
    try {
        handler->Call(args);
        return true;
    } catch (const std::exception& error) {
        GameLog::Error("Invoke failed: {0}.{1}\nException: {2}", TypeName(typeid(target)), name, error.what());
        return false;
    }
}

}  // namespace tuvo::InvokeUtils
