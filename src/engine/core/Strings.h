#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Text helpers. Texts are UTF-8, and numbers are written and read without locale.
namespace engine {

// Fills "{}" or "{0}", "{1}" ... of a pattern that may come from content.
template <class... T>
std::string Format(std::string_view pattern, const T&... values) {
    return fmt::vformat(pattern, fmt::make_format_args(values...));
}

// The whole text, bar white space around it, must be the number; a double must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
// Cuts at every separator and keeps empty pieces; an empty text has no pieces.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Joiners, selectors, direction marks, soft hyphens and the like: they change how their neighbours are shown and
// have no shape of their own.
bool IsInvisibleMark(char32_t character);
// Control characters and line breaks, none of which a text on one line holds.
bool IsControlOrLineBreak(char32_t character);

// A type's name without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace engine
