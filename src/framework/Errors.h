#pragma once

#include <stdexcept>
#include <string>

namespace tuvo {

// A caller passed something that the operation cannot work with.
class ArgumentError : public std::logic_error {
public:
    explicit ArgumentError(const std::string& message, std::string name = {})
        : std::logic_error(message), Name(std::move(name)) {}

    std::string Name;
};

class ArgumentNullError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

// The operation makes no sense in the object's present state.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A text is not in the form it should have.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tuvo
