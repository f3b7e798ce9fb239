#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

// A mistake in a content file; the message begins with file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element of a content file. Loaders see it with templates, parameters and loops already expanded.
class ContentNode {
public:
    struct Attribute {
        std::string Name;
        std::string Value;
    };

    std::string Name;
    std::vector<Attribute> Attributes;
    std::vector<ContentNode> Children;
    std::string Text;
    // Shared by every element of its file, and kept as long as the program runs.
    std::string_view File;
    int Line = 0;

    // The lasting copy of a file's name that `File` holds.
    static std::string_view KeepFileName(std::string_view file);

    // Reads plain XML; `file` is only for messages.
    static ContentNode Parse(std::string_view xml, std::string_view file);
    std::string ToXml() const;

    bool Has(std::string_view attribute) const { return FindAttribute(attribute) != nullptr; }
    const std::string* FindAttribute(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string_view value);
    void Erase(std::string_view attribute);

    // An attribute as any type with FromText. A bad value, or a missing one without a fallback, is an error.
    template <class T = std::string>
    T Get(std::string_view attribute) const {
        if (!Has(attribute)) Fail("<" + Name + "> needs \"" + std::string(attribute) + "\"");
        return Get<T>(attribute, T());
    }
    template <class T>
    T Get(std::string_view attribute, T fallback) const {
        const std::string* text = FindAttribute(attribute);
        if (text && !FromText(*text, fallback)) FailValue(attribute);
        return fallback;
    }
    std::string Get(std::string_view attribute, const char* fallback) const {
        return Get<std::string>(attribute, fallback);
    }

    // Sets a described record from the attributes and child elements; one that names no field is an error.
    template <Described T>
    void Read(T& record) const {
        ReadFields(FieldsOf(record));
    }
    void ReadFields(const Fields& fields) const;

    // Catches misspelt attributes.
    void AllowOnly(std::initializer_list<std::string_view> attributes) const;
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailValue(std::string_view attribute) const;
    [[noreturn]] void FailUnknown(std::string_view attribute) const;
};

}  // namespace engine
