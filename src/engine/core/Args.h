#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One value of any type: an event's payload or a window's argument. Texts are always held as std::string and
// enums as int (and read back as either); everything else is read as exactly the type that was put in.
class Value {
    template <class T>
    using Stored = std::conditional_t<std::is_enum_v<T>, int,
                                      std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>>;

public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <class T>
    requires(!std::is_same_v<T, Value>) Value(T value) : m_value(static_cast<Stored<T>>(std::move(value))) {}

    bool Empty() const { return !m_value.has_value(); }

    template <class T>
    bool Is() const {
        return m_value.type() == typeid(Stored<T>);
    }
    // Throws when the value is of another type.
    template <class T>
    T As() const {
        if (!Is<T>()) ThrowWrongType(typeid(T));
        return static_cast<T>(*std::any_cast<Stored<T>>(&m_value));
    }
    // The fallback stands in for an empty value only.
    template <class T>
    T Or(T fallback) const {
        return Empty() ? fallback : As<T>();
    }

private:
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    std::any m_value;
};

// Arguments by position: `{"text", 3, Callback{this, &Shop::Buy}}`. A position past the end reads as empty.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Value> values);

    int Count() const { return static_cast<int>(m_values.size()); }
    const Value& operator[](int index) const;
    void Add(Value value);

private:
    std::vector<Value> m_values;
};

}  // namespace engine
