#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Fields;
class ContentNode;

enum class FieldKind {
    Bool,
    Int,
    Long,
    Float,
    Double,
    Text,       // std::string
    Enum,       // by number, and by name too when it has `EnumNames`
    Parsed,     // anything else with FromText and ToText: Vec2, Vec3, Vec4, Color, Rect, DateTime, TimeSpan, your own
    List,       // std::vector, or std::deque (use that for bools)
    Record,     // a struct with a Describe function
    Nullable,   // std::shared_ptr or std::optional of any of these
    Reference,  // Ref to a scene object or a behaviour
    Asset,      // std::shared_ptr to a type with FromContent; content gives its resource path
    Opaque,     // only copied
};

// The text form of values. Overload both beside a type of your own to make it a field. FromText answers false for a
// bad text. Vectors are numbers parted by spaces (a Vec3 may leave out z); colours are "#rrggbb" or "#rrggbbaa".
bool FromText(std::string_view text, bool& value);
bool FromText(std::string_view text, int& value);
bool FromText(std::string_view text, std::int64_t& value);
bool FromText(std::string_view text, float& value);
bool FromText(std::string_view text, double& value);
bool FromText(std::string_view text, std::string& value);
bool FromText(std::string_view text, Vec2& value);
bool FromText(std::string_view text, Vec3& value);
bool FromText(std::string_view text, Vec4& value);
bool FromText(std::string_view text, Color& value);
bool FromText(std::string_view text, Rect& value);
bool FromText(std::string_view text, DateTime& value);
bool FromText(std::string_view text, TimeSpan& value);
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
std::string ToText(float value);  // the shortest text that reads back the same
std::string ToText(double value);
std::string ToText(const std::string& value);
std::string ToText(Vec2 value);
std::string ToText(Vec3 value);
std::string ToText(Vec4 value);
std::string ToText(Color value);
std::string ToText(Rect value);
std::string ToText(DateTime value);
std::string ToText(TimeSpan value);

// Gives an enum names. Declare beside it, in its namespace:
//   constexpr std::string_view EnumNames(Pivot) { return "TopLeft Top Center=4 Bottom"; }
// Numbers count on from the previous name, as in the enum itself.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumNames(value);
};

bool EnumFromText(std::string_view names, std::string_view text, int& value);
std::string EnumToText(std::string_view names, int value);

template <class T>
requires std::is_enum_v<T>
constexpr std::string_view NamesOfEnum() {
    if constexpr (NamedEnum<T>) return EnumNames(T());
    return {};
}
template <class T>
requires std::is_enum_v<T>
bool FromText(std::string_view text, T& value) {
    int number = 0;
    if (!EnumFromText(NamesOfEnum<T>(), text, number)) return false;
    value = static_cast<T>(number);
    return true;
}
template <class T>
requires std::is_enum_v<T> std::string ToText(T value) { return EnumToText(NamesOfEnum<T>(), static_cast<int>(value)); }

// What loaders, cloning and codecs can do with a field without knowing its C++ type. Only the operations of its kind
// are set; each takes the field's address.
struct FieldType {
    FieldKind Kind = FieldKind::Opaque;
    const std::type_info* Info = nullptr;
    void (*Copy)(void* to, const void* from) = nullptr;  // every kind but List, Record and Nullable

    // Bool to Parsed; an Asset has Parse only.
    bool (*Parse)(void* value, std::string_view text) = nullptr;
    std::string (*Print)(const void* value) = nullptr;
    // Enum.
    int (*GetNumber)(const void* value) = nullptr;
    void (*SetNumber)(void* value, int number) = nullptr;

    // List, and Nullable as a list of at most one.
    const FieldType& (*Element)() = nullptr;
    std::size_t (*Size)(const void* list) = nullptr;
    void (*Resize)(void* list, std::size_t size) = nullptr;
    void* (*At)(void* list, std::size_t index) = nullptr;

    // Record.
    void (*Describe)(void* record, Fields& fields) = nullptr;

    // Reference. SetTarget answers false for a target of the wrong type.
    Tracked* (*GetTarget)(const void* ref) = nullptr;
    bool (*SetTarget)(void* ref, Tracked* target) = nullptr;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};
template <class T>
concept ContentAsset = requires(const ContentNode& node) {
    T::FromContent(node);
};

namespace Resources {
template <class T>
std::shared_ptr<T> Find(std::string_view path);
}

template <class T>
const FieldType& TypeOf();

namespace detail {

template <class T>
FieldType Copyable(FieldKind kind) {
    FieldType type{kind, &typeid(T)};
    type.Copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    return type;
}

template <class T>
constexpr FieldKind ScalarKind() {
    if (std::is_same_v<T, bool>) return FieldKind::Bool;
    if (std::is_same_v<T, int>) return FieldKind::Int;
    if (std::is_same_v<T, std::int64_t>) return FieldKind::Long;
    if (std::is_same_v<T, float>) return FieldKind::Float;
    if (std::is_same_v<T, double>) return FieldKind::Double;
    if (std::is_same_v<T, std::string>) return FieldKind::Text;
    return std::is_enum_v<T> ? FieldKind::Enum : FieldKind::Parsed;
}

template <class T>
FieldType MakeType(T*) {
    if constexpr (Described<T>) {
        FieldType type{FieldKind::Record, &typeid(T)};
        type.Describe = [](void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); };
        return type;
    } else {
        FieldType type = Copyable<T>(ScalarKind<T>());
        type.Parse = [](void* value, std::string_view text) { return FromText(text, *static_cast<T*>(value)); };
        type.Print = [](const void* value) { return ToText(*static_cast<const T*>(value)); };
        if constexpr (std::is_enum_v<T>) {
            type.GetNumber = [](const void* value) { return static_cast<int>(*static_cast<const T*>(value)); };
            type.SetNumber = [](void* value, int number) { *static_cast<T*>(value) = static_cast<T>(number); };
        }
        return type;
    }
}

template <class List>
FieldType MakeListType() {
    FieldType type{FieldKind::List, &typeid(List)};
    type.Element = &TypeOf<typename List::value_type>;
    type.Size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.Resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); };
    type.At = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    return type;
}
template <class T>
FieldType MakeType(std::vector<T>*) {
    return MakeListType<std::vector<T>>();
}
template <class T>
FieldType MakeType(std::deque<T>*) {
    return MakeListType<std::deque<T>>();
}

template <class Holder, class T>
FieldType MakeNullableType() {
    FieldType type{FieldKind::Nullable, &typeid(Holder)};
    type.Element = &TypeOf<T>;
    type.Size = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
    type.Resize = [](void* address, std::size_t size) {
        Holder& holder = *static_cast<Holder*>(address);
        if (size == 0) holder.reset();
        if (size == 0 || holder) return;
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            holder.emplace();
        } else {
            holder = std::make_shared<T>();
        }
    };
    type.At = [](void* holder, std::size_t) -> void* { return &**static_cast<Holder*>(holder); };
    return type;
}
template <class T>
FieldType MakeType(std::optional<T>*) {
    return MakeNullableType<std::optional<T>, T>();
}
template <class T>
FieldType MakeType(std::shared_ptr<T>*) {
    if constexpr (ContentAsset<T>) {
        FieldType type = Copyable<std::shared_ptr<T>>(FieldKind::Asset);
        type.Parse = [](void* asset, std::string_view path) {
            return (*static_cast<std::shared_ptr<T>*>(asset) = Resources::Find<std::remove_const_t<T>>(path)) !=
                   nullptr;
        };
        return type;
    } else {
        return MakeNullableType<std::shared_ptr<T>, T>();
    }
}

template <class T>
FieldType MakeType(Ref<T>*) {
    FieldType type = Copyable<Ref<T>>(FieldKind::Reference);
    type.Info = &typeid(T);
    type.GetTarget = [](const void* ref) -> Tracked* { return static_cast<const Ref<T>*>(ref)->Get(); };
    type.SetTarget = [](void* ref, Tracked* target) {
        return static_cast<bool>(*static_cast<Ref<T>*>(ref) = dynamic_cast<T*>(target));
    };
    return type;
}

}  // namespace detail

template <class T>
const FieldType& TypeOf() {
    static const FieldType type = detail::MakeType(static_cast<T*>(nullptr));
    return type;
}

template <class T>
const FieldType& OpaqueType() {
    static const FieldType type = detail::Copyable<T>(FieldKind::Opaque);
    return type;
}

// The commonest types are compiled once.
extern template const FieldType& TypeOf<bool>();
extern template const FieldType& TypeOf<int>();
extern template const FieldType& TypeOf<float>();
extern template const FieldType& TypeOf<std::string>();
extern template const FieldType& TypeOf<Vec2>();
extern template const FieldType& TypeOf<Vec3>();
extern template const FieldType& TypeOf<Color>();
extern template const FieldType& TypeOf<std::vector<int>>();
extern template const FieldType& TypeOf<std::vector<std::string>>();

}  // namespace engine
