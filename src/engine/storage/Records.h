#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

// Described records, and lists of them, as XML or JSON text. A member that the text lacks keeps its default, and one
// that the record lacks is ignored.
namespace engine::Records {

std::string WriteXml(const FieldType& type, const void* value);
bool ReadXml(std::string_view text, const FieldType& type, void* value);
std::string WriteJson(const FieldType& type, const void* value);
bool ReadJson(std::string_view text, const FieldType& type, void* value);

// The root is named after the class, a member's element after the member, a list's items after their type.
template <class T>
std::string ToXml(const T& record) {
    return WriteXml(TypeOf<T>(), &record);
}

// Nothing for a text that is not XML, is of another class or holds a bad value.
template <class T>
std::optional<T> FromXml(std::string_view text) {
    std::optional<T> record(std::in_place);
    if (!ReadXml(text, TypeOf<T>(), &*record)) record.reset();
    return record;
}

// Members are written in their described order, enums by number.
template <class T>
std::string ToJson(const T& record) {
    return WriteJson(TypeOf<T>(), &record);
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
    std::optional<T> record(std::in_place);
    if (!ReadJson(text, TypeOf<T>(), &*record)) record.reset();
    return record;
}

}  // namespace engine::Records
