/*
 * Small templates that rely on iterators and equality, so they need neither a size method nor
 * hashing. Contains is a linear search, and the functions built on it compare element by element,
 * which makes them costly for two large ranges. Count walks ranges that lack random access.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>

#include "engine/core/Random.h"
#include "framework/Errors.h"

// Tests and searches over any range. An element is "null" when it is a pointer, handle or optional that holds nothing.
namespace tuvo::CollectionUtils {

template <class T>
bool IsNull(const T& element) {
    // Decided at compile time: only types offering both `!` and `*` can be null. An int has no
    // `*`, so 0 is an ordinary element.
    if constexpr (requires { !element, *element; }) {
        return !element;
    } else {
        return false;
    }
}

template <class C>
bool IsEmpty(const C& collection) {
    return std::begin(collection) == std::end(collection);
}

template <class C>
int Count(const C& collection) {
    return static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
}

template <class C, class T>
bool Contains(const C& collection, const T& element) {
    return std::find(std::begin(collection), std::end(collection), element) != std::end(collection);
}

template <class C, class D>
bool ContainsAll(const C& target, const D& source) {
    // An empty source gives true.
    return std::ranges::all_of(source, [&](const auto& element) { return Contains(target, element); });
}

// The same count and the same elements, in whatever order.
template <class C, class D>
bool EqualsAll(const C& first, const D& second) {
    // Both directions are needed: {1, 2} contains all of {1, 1}, but not the other way round.
    return Count(first) == Count(second) && ContainsAll(first, second) && ContainsAll(second, first);
}

// Not empty, and no element is null.
template <class C>
bool HasElements(const C& collection) {
    return !IsEmpty(collection) && std::ranges::none_of(collection, [](const auto& e) { return IsNull(e); });
}

// After any leading nulls, every element is the same.
template <class C>
bool HasUniqueObject(const C& collection) {
    const auto first = std::ranges::find_if(collection, [](const auto& e) { return !IsNull(e); });
    // If every element is null, `first` is the end, nothing is compared and the result is true. A
    // null behind the first real element makes it false, as does an empty collection.
    return !IsEmpty(collection) &&
           std::all_of(first, std::end(collection), [&](const auto& element) { return element == *first; });
}

template <class C, class D>
std::optional<std::ranges::range_value_t<C>> FindFirstMatch(const C& source, const D& candidates) {
    // The order of the source decides, not that of the candidates: {3, 1} searched for {1, 3}
    // gives 3.
    for (const auto& element : source) {
        if (Contains(candidates, element)) return element;
    }
    return std::nullopt;
}

template <class C, class D>
void AddAll(C& target, const D& source) {
    // Inserting at the end suits both sequences and sets; a set ignores elements it already has.
    std::ranges::copy(source, std::inserter(target, target.end()));
}

template <class C>
void Shuffle(C& list) {
    for (int n = Count(list); n > 1;) {
        // Range receives the number of elements still open, after which n is the index of the last
        // of them. With 5 elements the first call gets 0 and 5, and slot k changes places with
        // slot 4, which is then settled.
        const int k = engine::Random::Range(0, n--);
        std::iter_swap(list.begin() + k, list.begin() + n);
    }
}

template <class C>
std::ranges::range_value_t<C> EnumerateElementAtIndex(const C& enumerable, int index) {
    // Checked beforehand, since stepping an iterator past the end is undefined. An empty range
    // fails for index 0 too.
    if (index < 0 || index >= Count(enumerable)) throw ArgumentOutOfRangeError("No element at this index", "index");
    return *std::next(std::begin(enumerable), index);
}

template <class C>
std::ranges::range_value_t<C> EnumerateFirstElement(const C& enumerable) {
    return EnumerateElementAtIndex(enumerable, 0);
}

}  // namespace tuvo::CollectionUtils
