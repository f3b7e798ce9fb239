/*
 * Keeps its pairs in a vector and finds a key by comparing from the front, so keys need only ==,
 * and a lookup takes longer as the map grows. The other lookups all go through the const Find.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A small map that is walked in insertion order. Adding and erasing invalidate references, as in a vector.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    // The entries are taken as they stand: of two with the same key, Find sees the first and erase
    // removes both.
    OrderedMap(std::initializer_list<Entry> entries) : m_entries(entries) {}

    // Null when the key is absent.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        for (const Entry& entry : m_entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    // An absent key is appended with a default value, so even a read through this can grow the
    // map.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return m_entries.emplace_back(key, V()).second;
    }
    bool contains(const K& key) const { return Find(key) != nullptr; }
    bool erase(const K& key) {
        // The key is copied because the caller's reference may lead into this very vector, whose
        // entries move during the erase.
        return std::erase_if(m_entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { m_entries.clear(); }

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

}  // namespace engine
