/*
 * Runs an action and compares the exact type of what it throws with the expected one.
 */
#include "framework/Assert.h"

#include "framework/Prelude.h"

namespace tuvo {

void Assert::Fail(const std::function<void()>& action, const std::type_info& exceptionType) {
    Fail(action, exceptionType, "Action must throw {0}", TypeName(exceptionType));
}

bool Assert::Throws(const std::function<void()>& action, const std::type_info& exceptionType) {
    NotNull(action, "action");
    try {
        action();
    } catch (const std::exception& error) {
        // Another kind of error leaves here as an ArgumentError; false is returned only if nothing
        // was thrown.
        IsTrue(typeid(error) == exceptionType, "Expected {0} but got {1}", TypeName(exceptionType),
               TypeName(typeid(error)));
        return true;
    }
    return false;
}

}  // namespace tuvo
