#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// Text tests, splitting, joining, and numbers as text. Nothing here depends on the locale.
namespace tuvo::StringUtils {

inline bool HasLength(std::string_view target) { return !target.empty(); }
bool HasText(std::string_view target);
// White space alone counts as empty.
inline bool IsNullOrEmpty(std::string_view target) { return !HasText(target); }
// Also takes off the wide blanks that a Chinese input method types.
std::string Trim(std::string_view text);

// `quoteChars` holds pairs of an opening and a closing character; no cut is made between them.
std::vector<std::string> Split(std::string_view s, std::string_view delimiters, bool trimTokens, bool ignoreEmptyTokens,
                               std::string_view quoteChars = {});
std::vector<std::string> CommaDelimitedListToStringList(std::string_view s);

template <class C>
std::string CollectionToDelimitedString(const C& collection, std::string_view delimiter) {
    return fmt::format("{}", fmt::join(collection, delimiter));
}

template <class C>
std::string CollectionToCommaDelimitedString(const C& collection) {
    return CollectionToDelimitedString(collection, ",");
}

// "apple=3", or just "apple" for a count of 1.
std::string CombineStringWithCount(const std::string& value, int count);
bool TryParsingCombinedStringWithCount(std::string_view combined, std::string& value, int& count);

// Fills the placeholders {0}, {1} ...; without arguments the text stays as it is, braces and all.
template <class... A>
std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return std::string(format);
    } else {
        return fmt::format(fmt::runtime(format), args...);
    }
}

// The shortest text that reads back as the same value: "5", "0.1", "true".
template <class T>
std::string ToUniString(T value) {
    return fmt::format("{}", value);
}

// 0 for a text that is not a finite number.
double ToDouble(std::string_view text);

}  // namespace tuvo::StringUtils
