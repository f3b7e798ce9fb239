/*
 * Turns described values into JSON and back by walking their type descriptions. Write and Read
 * recurse through optionals, lists and records down to plain values, which pass as text through
 * the type's own Print and Parse, except that enums go out as numbers. Reading fills the target in
 * place, so after a failure it may be partly changed.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/Records.h"

namespace engine::Records {
namespace {

using Json = nlohmann::ordered_json;

Json Write(const FieldType& type, void* value) {
    switch (type.Kind) {
        case FieldKind::Text:
        case FieldKind::Parsed: return type.Print(value);
        case FieldKind::Enum: return type.GetNumber(value);
        case FieldKind::Nullable: return type.Size(value) ? Write(type.Element(), type.At(value, 0)) : Json();
        case FieldKind::List: {
            Json items = Json::array();
            for (std::size_t i = 0; i < type.Size(value); ++i)
                items.push_back(Write(type.Element(), type.At(value, i)));
            return items;
        }
        case FieldKind::Record: {
            Fields fields;
            type.Describe(value, fields);
            Json members = Json::object();
            for (const Field& field : fields.All()) {
                if (!field.Name.empty()) members[std::string(field.Name)] = Write(*field.Type, field.Address);
            }
            return members;
        }
        default: {
            // Through its text, so that the float 0.1 is not written with a double's digits.
            const Json number = type.Print ? Json::parse(type.Print(value), nullptr, false) : Json();
            // A text that is no JSON, such as nan, becomes null, which Read takes as no change.
            return number.is_discarded() ? Json() : number;
        }
    }
}

bool Read(const Json& json, const FieldType& type, void* value);

bool ReadList(const Json& items, const FieldType& type, void* list) {
    // Emptied first, so that no item keeps members of an older one where the text lacks them.
    type.Resize(list, 0);
    type.Resize(list, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!Read(items[i], type.Element(), type.At(list, i))) return false;
    }
    return true;
}

bool ReadRecord(const Json& members, const FieldType& type, void* record) {
    Fields fields;
    type.Describe(record, fields);
    for (const Field& field : fields.All()) {
        const auto member = members.find(std::string(field.Name));
        if (member != members.end() && !Read(*member, *field.Type, field.Address)) return false;
    }
    return true;
}

bool Read(const Json& json, const FieldType& type, void* value) {
    // Comes before the null check below: null empties an optional but leaves a value of another
    // kind as it was.
    if (type.Kind == FieldKind::Nullable) {
        type.Resize(value, json.is_null() ? 0 : 1);
        return json.is_null() || Read(json, type.Element(), type.At(value, 0));
    }
    if (json.is_null()) return true;
    if (type.Kind == FieldKind::List) return json.is_array() && ReadList(json, type, value);
    if (type.Kind == FieldKind::Record) return json.is_object() && ReadRecord(json, type, value);
    if (!type.Parse) return true;
    // A string goes in without its quotes, so 3 and "3" both reach Parse as 3.
    return json.is_primitive() && type.Parse(value, json.is_string() ? json.get<std::string>() : json.dump());
}

}  // namespace

std::string WriteJson(const FieldType& type, const void* value) {
    // Bytes that are not UTF-8 are replaced, where the default handler would throw.
    return Write(type, const_cast<void*>(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadJson(std::string_view text, const FieldType& type, void* value) {
    const Json json = Json::parse(text, nullptr, false);
    // A bare null is refused here, since Read would count it as a success.
    return !json.is_discarded() && !json.is_null() && Read(json, type, value);
}

}  // namespace engine::Records
