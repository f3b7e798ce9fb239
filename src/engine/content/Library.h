#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/content/Expression.h"

namespace engine {

// A set of content files as they were written, indexed by resource path: the built-in content, or one bundle.
class Library {
public:
    struct Entry {
        std::string Path;
        const ContentNode* Node = nullptr;
        Variables Scope;     // of the <library> loops around it
        bool Listed = true;  // false for the file name of a resource that names itself otherwise
    };

    // `path` is the file's, without the extension. Throws ContentError.
    void AddFile(std::string_view path, std::string_view xml, std::string_view file);

    const Entry* Find(std::string_view path) const;
    // Bar templates that need parameters.
    std::vector<std::string> List(std::string_view prefix) const;

private:
    void AddEntry(Entry entry);

    std::list<ContentNode> m_files;
    std::map<std::string, Entry, std::less<>> m_entries;  // by lower-case path
};

}  // namespace engine
