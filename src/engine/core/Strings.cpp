/*
 * Parses numbers, cuts and joins text, converts between UTF-8 and code points, and names types.
 * The three parsers share ParseNumber, and DecodeUtf8 takes its text apart through TakeCodePoint.
 * Case and white space are handled as plain ASCII, independent of the locale.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
constexpr char32_t Replacement = 0xFFFD;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // One sign at most: the parser would take the minus of "+-5" as a second.
    if (text.starts_with('+')) {
        // from_chars accepts a leading minus but no plus, so the plus is removed by hand.
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" stops at the p and gives nothing, as do empty text
    // and a number too large for T.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Takes one character off the front of a text that must not be empty. At least one byte goes each
// time, so the loop in DecodeUtf8 ends. The count of leading one bits gives the length: E2 82 AC
// has three, and its payload bits join to 0x20AC.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte without its lead, and no sequence is longer
    // than four bytes.
    if (length == 1 || length > 4) return Replacement;
    char32_t code = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in place, so a good character after a truncated
        // one is still decoded.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
// What the game stores, loads and is sent only ever holds finite numbers: "nan" or "inf" there is damage.
std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // The result is a view into the caller's text and lives no longer than that does.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only A to Z change, so the bytes of multibyte UTF-8 characters pass through intact.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty text gives no pieces, but empty pieces within a text are kept. The <= lets a trailing
    // separator add one: "a,,b," gives "a", "", "b" and "".
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(WhiteSpace); start != text.npos;) {
        const std::size_t end = text.find_first_of(WhiteSpace, start);
        // For a last word that reaches the end of the text, `end` is npos; substr cuts the count
        // to what is left, and the next search from npos ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(WhiteSpace, end);
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search only moves forward through the source, so replacing "a" with "aa" ends. An empty
    // `from` would match forever without advancing; it leaves the text unchanged.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCodePoint(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast to char keeps the low byte of the shifted ones. 0x20AC needs two following
        // bytes, so the marker is E0 and the bytes are E2 82 AC.
        const int marker = following == 0 ? 0 : 0xFF << (7 - following);
        encoded += static_cast<char>(marker | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

bool IsInvisibleMark(char32_t c) {
    // Both ends belong to a range, so a single code point is written twice.
    static constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0xad, 0xad},       {0x34f, 0x34f},     {0x61c, 0x61c},   {0x115f, 0x1160}, {0x17b4, 0x17b5},
        {0x180b, 0x180f},   {0x200b, 0x200f},   {0x202a, 0x202e}, {0x2060, 0x206f}, {0x3164, 0x3164},
        {0xfe00, 0xfe0f},   {0xfeff, 0xfeff},   {0xffa0, 0xffa0}, {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3},
        {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff},
    };
    return std::ranges::any_of(Ranges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Tab and newline count as well, being below the space.
bool IsControlOrLineBreak(char32_t c) { return c < U' ' || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029; }

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free as the deleter. It is null on
    // failure, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first "<" ignores scopes inside template arguments:
    // "engine::Ref<engine::Field>" becomes "Ref<engine::Field>".
    const std::size_t scope = name.rfind("::", name.find_first_of("<"));
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace engine
