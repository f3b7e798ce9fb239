/*
 * Keeps parsed content files and an index from lower-case path to the node that defines each
 * resource. AddFile enters a file's root or, for a library, its children; Find and List answer
 * from the index. Nodes stay unexpanded, with the loop variables that whoever expands them will
 * need.
 */
#include "engine/content/Library.h"

#include <algorithm>

#include "engine/content/Expander.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

bool NeedsParameters(const ContentNode& node) {
    return std::ranges::any_of(node.Children,
                               [](const ContentNode& child) { return child.Name == "param" && !child.Has("default"); });
}

}  // namespace

void Library::AddFile(std::string_view path, std::string_view xml, std::string_view file) {
    // A std::list keeps its nodes in place as it grows, which the Node pointers of the entries
    // rely on.
    const ContentNode& root = m_files.emplace_back(ContentNode::Parse(xml, file));
    if (root.Name != "library") {
        const std::string own = root.Get("resource", std::string(path));
        AddEntry({own, &root});
        // A file "ui/Main" with the resource "Menu" is found under both paths, but listed only as
        // "Menu".
        if (ToLower(own) != ToLower(path)) AddEntry({std::string(path), &root, {}, false});
        return;
    }
    Expander::ForEachChild(root, {}, [&](const ContentNode& child, const Variables& scope) {
        const std::string own = root.Has("folder")
                                    ? root.Get("folder") + "/" + Expander::Attribute(child, "name", scope)
                                    : Expander::Attribute(child, "resource", scope);
        AddEntry({own, &child, scope});
    });
}

void Library::AddEntry(Entry entry) {
    // The first entry of a path stays; a later one fails and names the first one's file.
    const auto [other, added] = m_entries.emplace(ToLower(entry.Path), entry);
    if (!added) entry.Node->Fail(Format("\"{}\" is also in {}", entry.Path, other->second.Node->File));
}

const Library::Entry* Library::Find(std::string_view path) const {
    const auto found = m_entries.find(ToLower(path));
    return found == m_entries.end() ? nullptr : &found->second;
}

std::vector<std::string> Library::List(std::string_view prefix) const {
    const std::string lower = ToLower(prefix);
    std::vector<std::string> paths;
    // Keys that share a prefix are neighbours in the sorted map, so the walk ends at the first
    // mismatch.
    for (auto at = m_entries.lower_bound(lower); at != m_entries.end() && at->first.starts_with(lower); ++at) {
        if (at->second.Listed && !NeedsParameters(*at->second.Node)) paths.push_back(at->second.Path);
    }
    return paths;
}

}  // namespace engine
