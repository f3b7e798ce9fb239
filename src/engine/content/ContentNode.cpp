/*
 * Turns XML text into a tree of ContentNode values and offers lookup, change, output and error
 * reporting on them. Parse lets pugixml read the text and Convert copies the result, so no node
 * depends on the pugixml document afterwards. The failing methods all end in Fail, which throws a
 * ContentError with the node's file and line.
 */
#include "engine/content/ContentNode.h"

#include <pugixml.hpp>

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/content/FieldReader.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Line numbers for offsets that are asked for in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : m_text(text) {}

    int At(std::ptrdiff_t offset) {
        const std::size_t end = std::clamp<std::size_t>(offset, m_offset, m_text.size());
        m_line += std::count(m_text.begin() + m_offset, m_text.begin() + end, '\n');
        m_offset = end;
        return m_line;
    }

private:
    std::string_view m_text;
    std::size_t m_offset = 0;
    int m_line = 1;
};

// `file` is a kept name.
ContentNode Convert(pugi::xml_node element, std::string_view file, LineCounter& lines) {
    // The line is asked for before the children are converted, which keeps the offsets rising.
    // File and Line must also be set before Fail can be used below.
    ContentNode node{.Name = element.name(), .File = file, .Line = lines.At(element.offset_debug())};
    node.Attributes.reserve(std::distance(element.attributes_begin(), element.attributes_end()));
    node.Children.reserve(std::distance(element.begin(), element.end()));
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (node.Has(attribute.name())) node.Fail(Format("\"{}\" is given twice", attribute.name()));
        node.Attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            node.Children.push_back(Convert(child, file, lines));
        } else {
            // Pieces of text around child elements are joined: "a<b/>c" gives "ac", and where the
            // child stood is lost.
            node.Text += child.value();
        }
    }
    return node;
}

std::string Escape(std::string_view text) {
    // The ampersand goes first; otherwise the "&lt;" made from "<" would become "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}  // namespace

ContentNode ContentNode::Parse(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    LineCounter lines(xml);
    // Naming the encoding keeps pugixml from guessing it, so its offsets are byte positions in
    // `xml`, as LineCounter needs.
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ContentError(Format("{}:{}: {}", file, lines.At(result.offset), result.description()));
    return Convert(document.document_element(), KeepFileName(file), lines);
}

std::string_view ContentNode::KeepFileName(std::string_view file) {
    // Few files, but tens of thousands of elements: a copy of the name in each held 2 MB.
    static std::mutex guard;
    // The views handed out point into this set. Its strings stay in place when others are added,
    // and it is never deleted, so they hold even while the program shuts down.
    static auto* names = new std::set<std::string, std::less<>>;
    const std::lock_guard lock(guard);
    const auto found = names->find(file);
    return found != names->end() ? *found : *names->emplace(file).first;
}

std::string ContentNode::ToXml() const {
    std::string xml = "<" + Name;
    for (const auto& [name, value] : Attributes) xml += Format(" {}=\"{}\"", name, Escape(value));
    // Text is written ahead of all children, wherever it stood in the source.
    xml += ">" + Escape(Text);
    for (const ContentNode& child : Children) xml += child.ToXml();
    return xml + "</" + Name + ">";
}

const std::string* ContentNode::FindAttribute(std::string_view attribute) const {
    const auto found = std::ranges::find(Attributes, attribute, &Attribute::Name);
    return found == Attributes.end() ? nullptr : &found->Value;
}

void ContentNode::Set(std::string_view attribute, std::string_view value) {
    const auto found = std::ranges::find(Attributes, attribute, &Attribute::Name);
    // A new attribute goes to the end, while a known one keeps its place, so Set never makes a
    // second one of the same name.
    if (found == Attributes.end()) return Attributes.push_back({std::string(attribute), std::string(value)});
    found->Value = value;
}

void ContentNode::Erase(std::string_view attribute) {
    std::erase_if(Attributes, [&](const Attribute& other) { return other.Name == attribute; });
}

void ContentNode::ReadFields(const Fields& fields) const { FieldReader(nullptr).Read(*this, fields); }

void ContentNode::AllowOnly(std::initializer_list<std::string_view> attributes) const {
    for (const Attribute& attribute : Attributes) {
        if (std::ranges::count(attributes, attribute.Name) == 0) FailUnknown(attribute.Name);
    }
}

void ContentNode::Fail(std::string_view message) const { throw ContentError(Format("{}:{}: {}", File, Line, message)); }

void ContentNode::FailValue(std::string_view attribute) const {
    // Quotes the attribute as written, or as empty if it is absent.
    Fail(Format("<{}> cannot use {}=\"{}\"", Name, attribute, Get(attribute, "")));
}

void ContentNode::FailUnknown(std::string_view attribute) const {
    Fail(Format("<{}> has no attribute \"{}\"", Name, attribute));
}

}  // namespace engine
