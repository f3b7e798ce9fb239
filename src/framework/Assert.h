/*
 * Each check returns quietly when its condition holds and throws otherwise. The short forms supply
 * a standard message and pass it to the form that takes one, and most of the checks on arguments
 * end in NotNull. The kind of error tells the cases apart: ArgumentError for a bad argument,
 * ArgumentNullError for a missing or empty one, InvalidOperationError for a bad state.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "framework/Errors.h"
#include "framework/util/CollectionUtils.h"
#include "framework/util/StringUtils.h"

namespace tuvo {

// Argument and state checks that turn programming errors into exceptions. Messages take {0}, {1} ... placeholders.
class Assert {
public:
    static void IsTrue(bool expression) { IsTrue(expression, "[Assertion failed] - this expression must be true"); }

    template <class... A>
    static void IsTrue(bool expression, std::string_view message, const A&... args) {
        // The text is put together only on failure, so a passing check costs no formatting. The
        // caller's arguments are evaluated either way.
        if (!expression) throw ArgumentError(StringUtils::Format(message, args...));
    }

    template <class... A>
    static void State(bool expression, std::string_view message, const A&... args) {
        if (!expression) throw InvalidOperationError(StringUtils::Format(message, args...));
    }

    template <class T>
    static void NotNull(const T& argument, const std::string& name) {
        NotNull(argument, name, "Argument '{0}' cannot be null", name);
    }

    // Being more specialised, this overload is chosen for engine references and differs from the
    // general one only in its message.
    template <class T>
    static void NotNull(const engine::Ref<T>& object, const std::string& name) {
        NotNull(object, name, "Kivo object '{0}' cannot be destroyed", name);
    }

    template <class T, class... A>
    static void NotNull(const T& argument, const std::string& name, std::string_view message, const A&... args) {
        // The argument only has to be testable as a condition. That lets HasText and HasLength
        // pass in a plain bool and still get an ArgumentNullError that carries the name.
        if (!argument) throw ArgumentNullError(StringUtils::Format(message, args...), name);
    }

    static void HasText(std::string_view argument, const std::string& name) {
        HasText(argument, name, "Argument '{0}' cannot be null or resolve to an empty string : '{1}'", name, argument);
    }

    template <class... A>
    static void HasText(std::string_view argument, const std::string& name, std::string_view message,
                        const A&... args) {
        NotNull(StringUtils::HasText(argument), name, message, args...);
    }

    template <class C>
    static void HasLength(const C& collection, const std::string& name) {
        HasLength(collection, name, "Argument '{0}' cannot be null or resolve to an empty array", name);
    }

    template <class C, class... A>
    static void HasLength(const C& collection, const std::string& name, std::string_view message, const A&... args) {
        NotNull(!CollectionUtils::IsEmpty(collection), name, message, args...);
    }

    template <class C>
    static void HasElements(const C& collection, const std::string& name) {
        // Unlike HasLength, this reports an ArgumentError and leaves the whole decision to
        // CollectionUtils::HasElements.
        if (CollectionUtils::HasElements(collection)) return;
        throw ArgumentError(StringUtils::Format("Argument '{0}' must not be null or resolve to an empty collection and "
                                                "must contain non-null elements",
                                                name),
                            name);
    }

    // A null argument passes.
    template <class Required, class T, class... A>
    static void Type(const T* argument, const std::string& name, std::string_view message, const A&... args) {
        // The cast looks at the object's real type, so T needs a virtual method unless Required is
        // T itself or one of its bases.
        if (argument && !dynamic_cast<const Required*>(argument)) {
            throw ArgumentError(StringUtils::Format(message, args...), name);
        }
    }

    // Checks that the action throws exactly that kind of error, not a more derived one.
    static void Fail(const std::function<void()>& action, const std::type_info& exceptionType);

    template <class... A>
    static void Fail(const std::function<void()>& action, const std::type_info& exceptionType, std::string_view message,
                     const A&... args) {
        // The action runs before State is entered. The message therefore serves only an action
        // that threw nothing; a wrong kind of error has already left Throws with its own message.
        State(Throws(action, exceptionType), message, args...);
    }

private:
    static bool Throws(const std::function<void()>& action, const std::type_info& exceptionType);
};

}  // namespace tuvo
