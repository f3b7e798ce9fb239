/*
 * Converts a value described by a `FieldType` to XML text and back. `WriteXml` and `ReadXml` deal
 * with the document and its root, while `Write` and `Read` walk the value and the elements
 * together, recursing through nullables, lists and records. Both directions take the root's name
 * from `ElementName`, so a change there stops stored text from being read. Reading fills the value
 * in place, and a failure part way leaves the parts already read changed.
 */
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/storage/Records.h"

namespace engine::Records {
namespace {

// A nullable shares the name of what it holds. A list of ints gives "ArrayOfInt", and a list of
// those "ArrayOfArrayOfInt".
std::string ElementName(const FieldType& type) {
    switch (type.Kind) {
        case FieldKind::Bool: return "boolean";
        case FieldKind::Int: return "int";
        case FieldKind::Long: return "long";
        case FieldKind::Float: return "float";
        case FieldKind::Double: return "double";
        case FieldKind::Text: return "string";
        case FieldKind::Nullable: return ElementName(type.Element());
        case FieldKind::List: {
            std::string item = ElementName(type.Element());
            item[0] = static_cast<char>(std::toupper(item[0]));
            return "ArrayOf" + item;
        }
        default: break;
    }
    if (*type.Info == typeid(DateTime)) return "dateTime";
    std::string name = TypeName(*type.Info);
    // Template arguments go first, or a colon inside them would be taken for the last one:
    // "a::B<c::D>" must give "B". Without a colon, npos + 1 is 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

bool IsNull(const FieldType& type, const void* value) {
    return type.Kind == FieldKind::Nullable && type.Size(value) == 0;
}

void Write(pugi::xml_node node, const FieldType& type, void* value) {
    if (IsNull(type, value)) {
        // A null list item gets an element too, so the items after it keep their positions.
        node.append_attribute("xsi:nil") = "true";
    } else if (type.Kind == FieldKind::Nullable) {
        Write(node, type.Element(), type.At(value, 0));
    } else if (type.Kind == FieldKind::List) {
        const std::string item = ElementName(type.Element());
        for (std::size_t i = 0; i < type.Size(value); ++i) {
            Write(node.append_child(item.c_str()), type.Element(), type.At(value, i));
        }
    } else if (type.Kind == FieldKind::Record) {
        Fields fields;
        type.Describe(value, fields);
        for (const Field& field : fields.All()) {
            // A null member is left out altogether, and `ReadRecord` does not touch a member that
            // has no element.
            if (field.Name.empty() || IsNull(*field.Type, field.Address)) continue;
            Write(node.append_child(std::string(field.Name).c_str()), *field.Type, field.Address);
        }
    } else if (type.Print) {
        node.text() = type.Print(value).c_str();
    }
}

bool Read(pugi::xml_node node, const FieldType& type, void* value);

bool ReadList(pugi::xml_node node, const FieldType& type, void* list) {
    type.Resize(list, 0);
    std::size_t size = 0;
    for (pugi::xml_node item : node.children()) {
        if (item.type() != pugi::node_element) continue;
        // The list grows before the item is read, because `Read` fills it in place. Its address is
        // taken afresh each time, since growing may move the items.
        type.Resize(list, ++size);
        if (!Read(item, type.Element(), type.At(list, size - 1))) return false;
    }
    return true;
}

bool ReadRecord(pugi::xml_node node, const FieldType& type, void* record) {
    Fields fields;
    type.Describe(record, fields);
    for (const Field& field : fields.All()) {
        if (field.Name.empty()) continue;
        // Lookup by name makes the order of elements irrelevant and passes over unknown ones.
        const pugi::xml_node member = node.child(std::string(field.Name).c_str());
        if (member && !Read(member, *field.Type, field.Address)) return false;
    }
    return true;
}

bool Read(pugi::xml_node node, const FieldType& type, void* value) {
    const bool nil = node.attribute("xsi:nil").as_bool();
    if (type.Kind == FieldKind::Nullable) {
        type.Resize(value, nil ? 0 : 1);
        return nil || Read(node, type.Element(), type.At(value, 0));
    }
    // Nil for a type that cannot be null keeps the present value and counts as success.
    if (nil) return true;
    if (type.Kind == FieldKind::List) return ReadList(node, type, value);
    if (type.Kind == FieldKind::Record) return ReadRecord(node, type, value);
    return !type.Parse || type.Parse(value, node.text().get());
}

}  // namespace

std::string WriteXml(const FieldType& type, const void* value) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(ElementName(type).c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    Write(root, type, const_cast<void*>(value));

    // Stored records have always declared "utf-16", although their bytes are UTF-8.
    std::ostringstream text;
    text << R"(<?xml version="1.0" encoding="utf-16"?>)";
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

bool ReadXml(std::string_view text, const FieldType& type, void* value) {
    pugi::xml_document document;
    // Keeps text made only of spaces when it is all an element holds; by default it would be
    // dropped.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) return false;
    const pugi::xml_node root = document.document_element();
    return root.name() == ElementName(type) && Read(root, type, value);
}

}  // namespace engine::Records
