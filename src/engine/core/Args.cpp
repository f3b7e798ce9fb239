/*
 * Builds and reads argument lists, and reports a value that is read as the wrong type.
 */
#include "engine/core/Args.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace engine {

void Value::ThrowWrongType(const std::type_info& wanted) const {
    throw std::invalid_argument(
        Format("Wanted {} but the value is {}", TypeName(wanted), Empty() ? "empty" : TypeName(m_value.type())));
}

Args::Args(std::initializer_list<Value> values) : m_values(values) {}

const Value& Args::operator[](int index) const {
    // Shared by all misses; a reference to a real element is good only until the next Add.
    static const Value empty;
    return index >= 0 && index < Count() ? m_values[index] : empty;
}

void Args::Add(Value value) { m_values.push_back(std::move(value)); }

}  // namespace engine
