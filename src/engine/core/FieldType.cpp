/*
 * Converts field values to and from text and supplies the FieldType entries for the commonest
 * types. Most FromText overloads parse into an optional and pass it to Assign, while vectors and
 * rectangles first go through ParseNumbers. A failed parse returns false and leaves the value as
 * it was, so a caller can keep a default in place. Enums are handled as ints plus a list of names,
 * which is read again on each conversion.
 */
#include "engine/core/FieldType.h"

#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"

namespace engine {
namespace {

// Writes only when parsing succeeded. The cast narrows where needed, as from double to float or
// from Vec4 to Vec2.
template <class T, class Parsed>
bool Assign(T& value, const std::optional<Parsed>& parsed) {
    if (parsed) value = static_cast<T>(*parsed);
    return parsed.has_value();
}

// Between `least` and `most` numbers parted by white space; the rest are zero.
std::optional<Vec4> ParseNumbers(std::string_view text, std::size_t least, std::size_t most) {
    const std::vector<std::string> words = Words(text);
    // The upper limit also keeps the index below within the vector, so `most` must not exceed 4.
    if (words.size() < least || words.size() > most) return std::nullopt;
    Vec4 numbers(0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!FromText(words[i], numbers[i])) return std::nullopt;
    }
    return numbers;
}

// Pairs each name with its number: "TopLeft Top Center=4 Bottom" gives 0, 1, 4 and 5. An
// unreadable number after "=" throws, since it is a mistake in the declaration and not in the
// content.
std::vector<std::pair<std::string, int>> EnumEntries(std::string_view names) {
    std::vector<std::pair<std::string, int>> entries;
    int number = 0;
    for (const std::string& word : Words(names)) {
        const std::size_t equals = word.find('=');
        if (equals != word.npos) number = ParseInt(word.substr(equals + 1)).value();
        entries.emplace_back(word.substr(0, equals), number++);
    }
    return entries;
}

}  // namespace

bool FromText(std::string_view text, bool& value) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false" && word != "1" && word != "0") return false;
    value = word == "true" || word == "1";
    return true;
}

bool FromText(std::string_view text, int& value) { return Assign(value, ParseInt(text)); }
bool FromText(std::string_view text, std::int64_t& value) { return Assign(value, ParseLong(text)); }
bool FromText(std::string_view text, float& value) { return Assign(value, ParseDouble(text)); }
bool FromText(std::string_view text, double& value) { return Assign(value, ParseDouble(text)); }
bool FromText(std::string_view text, Vec2& value) { return Assign(value, ParseNumbers(text, 2, 2)); }
// With two numbers z becomes 0, not what the value held before.
bool FromText(std::string_view text, Vec3& value) { return Assign(value, ParseNumbers(text, 2, 3)); }
bool FromText(std::string_view text, Vec4& value) { return Assign(value, ParseNumbers(text, 4, 4)); }
bool FromText(std::string_view text, DateTime& value) { return Assign(value, DateTime::ParseIso(Trim(text))); }
// The text is a bare tick count, so "10000000" is one second.
bool FromText(std::string_view text, TimeSpan& value) { return FromText(text, value.Ticks); }

bool FromText(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool FromText(std::string_view text, Color& value) {
    std::string digits(Trim(text));
    if (!digits.starts_with('#')) return false;
    digits.erase(0, 1);
    // Short forms grow to eight digits: "#f80" becomes "ff8800", then "ff8800ff" with full alpha.
    if (digits.size() == 3) digits = Format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fill 32 bits, so overflow is impossible. Stopping before the end means
    // that a character was not a hex digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return false;
    // The low byte is alpha and the upper three are the colour.
    value = Color::Hex(rgba >> 8, float(rgba & 255) / 255);
    return true;
}

bool FromText(std::string_view text, Rect& value) {
    const std::optional<Vec4> numbers = ParseNumbers(text, 4, 4);
    if (numbers) value = {numbers->x, numbers->y, numbers->z, numbers->w};
    return numbers.has_value();
}

std::string ToText(bool value) { return value ? "true" : "false"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(std::int64_t value) { return std::to_string(value); }
std::string ToText(float value) { return Format("{}", value); }
std::string ToText(double value) { return Format("{}", value); }
std::string ToText(const std::string& value) { return value; }
std::string ToText(Vec2 value) { return Format("{} {}", value.x, value.y); }
std::string ToText(Vec3 value) { return Format("{} {} {}", value.x, value.y, value.z); }
std::string ToText(Vec4 value) { return Format("{} {} {} {}", value.x, value.y, value.z, value.w); }
std::string ToText(Rect value) { return ToText(Vec4(value.x, value.y, value.width, value.height)); }
std::string ToText(DateTime value) { return value.ToIso(); }
std::string ToText(TimeSpan value) { return ToText(value.Ticks); }

std::string ToText(Color value) {
    // Clamping keeps each channel within two hex digits; 0.5 rounds to 128, written "80".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return Format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

bool EnumFromText(std::string_view names, std::string_view text, int& value) {
    // A number is taken as it is, even if no name has it.
    if (FromText(text, value)) return true;
    // Case and hyphens in the text do not matter, so "top-left" finds "TopLeft".
    const std::string wanted = ToLower(ReplaceAll(Trim(text), "-", ""));
    for (const auto& [name, number] : EnumEntries(names)) {
        if (ToLower(name) != wanted) continue;
        value = number;
        return true;
    }
    return false;
}

// When names share a number the first one wins. A number without a name is printed as digits,
// which EnumFromText reads back.
std::string EnumToText(std::string_view names, int value) {
    for (const auto& [name, number] : EnumEntries(names)) {
        if (number == value) return name;
    }
    return ToText(value);
}

// These match the extern template lines in the header. A type listed there but not here can fail
// to link.
template const FieldType& TypeOf<bool>();
template const FieldType& TypeOf<int>();
template const FieldType& TypeOf<float>();
template const FieldType& TypeOf<std::string>();
template const FieldType& TypeOf<Vec2>();
template const FieldType& TypeOf<Vec3>();
template const FieldType& TypeOf<Color>();
template const FieldType& TypeOf<std::vector<int>>();
template const FieldType& TypeOf<std::vector<std::string>>();

}  // namespace engine
