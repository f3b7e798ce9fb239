#pragma once

#include <functional>
#include <vector>

#include "engine/content/Library.h"

namespace engine {

// Turns content as written (<use>, <param>, <slot>, <edit>, <repeat>, <each>, <let>, <group>, if, ${...} and the
// elements of the kit) into the plain elements that loaders read.
class Expander {
public:
    // Templates are looked up in each library in turn.
    explicit Expander(std::vector<const Library*> libraries) : m_libraries(std::move(libraries)) {}

    ContentNode Expand(const Library::Entry& entry);

    // Visits the children of `parent` with loops unrolled and those whose `if` fails left out.
    using Visitor = std::function<void(const ContentNode&, const Variables&)>;
    static void ForEachChild(const ContentNode& parent, const Variables& scope, const Visitor& visit);
    static std::string Attribute(const ContentNode& node, std::string_view name, const Variables& scope);

private:
    ContentNode ExpandElement(const ContentNode& written, const Variables& scope, bool isRoot);
    ContentNode ExpandTemplate(const Library::Entry& entry, ContentNode& arguments);
    const Library::Entry* Find(std::string_view path) const;
    const Library::Entry* TemplateOf(ContentNode& node) const;

    std::vector<const Library*> m_libraries;
    std::vector<const Library::Entry*> m_open;  // the templates being expanded
    bool m_useKit = false;
};

}  // namespace engine
