/*
 * Keeps fields and handlers in the order they were added and finds them by scanning, so the first
 * of two equal names wins. Handlers match by exact name only.
 */
#include "engine/core/Fields.h"

#include <algorithm>

namespace engine {
namespace {

bool LooselyEqual(std::string_view a, std::string_view b) {
    const auto take = [](std::string_view& text) {
        while (text.starts_with('-') || text.starts_with('_')) text.remove_prefix(1);
        // 0 can only mean the end, because setting bit 0x20 makes every letter nonzero. Trailing
        // marks are skipped first, so "a_" equals "A".
        if (text.empty()) return 0;
        const int letter = text.front() | 0x20;
        text.remove_prefix(1);
        return letter;
    };
    for (int letter; (letter = take(a)) == take(b);) {
        if (letter == 0) return true;
    }
    return false;
}

}  // namespace

Fields& Fields::Push(const Field& field) {
    if (m_fields.empty()) m_fields.reserve(24);
    m_fields.push_back(field);
    return *this;
}

Fields& Fields::Handler(std::string_view name, std::function<void(const Args&)> call) {
    m_handlers.push_back({name, std::move(call)});
    return *this;
}

const Field* Fields::Find(std::string_view name) const {
    // Members added by `Keep` have an empty name, which an empty query would otherwise match.
    if (name.empty()) return nullptr;
    auto found = std::ranges::find(m_fields, name, &Field::Name);
    if (found == m_fields.end()) {
        found = std::ranges::find_if(m_fields, [&](const Field& field) { return LooselyEqual(field.Name, name); });
    }
    // The pointer leads into the vector, so a later Push may leave it dangling.
    return found == m_fields.end() ? nullptr : &*found;
}

const NamedHandler* Fields::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find(m_handlers, name, &NamedHandler::Name);
    return found == m_handlers.end() ? nullptr : &*found;
}

}  // namespace engine
