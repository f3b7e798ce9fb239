/*
 * Trims, splits and parses text held as UTF-8 bytes. Split lets FindCuts collect the cut positions
 * and then slices between them; the comma list and the "name=count" parser are both built on it.
 * Trimmed works on views without copying, so its result lives only as long as the text it was
 * given.
 */
#include "framework/util/StringUtils.h"

#include "framework/Assert.h"
#include "framework/Prelude.h"

namespace tuvo::StringUtils {
namespace {

// Every character that Unicode counts as white space, the wide ones of the Chinese and other input methods among them.
constexpr std::string_view Blanks[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                       "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                       "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                       "\u2029", "\u202f", "\u205f", "\u3000"};

std::string_view Trimmed(std::string_view text) {
    // Blanks are tried in a fixed order, so one pass can miss some. For "\t a" the first pass
    // takes the tab, the second the space, and the third changes nothing and ends the loop.
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (std::string_view blank : Blanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return text;
}

// Returns the positions of the delimiters outside quotes, in rising order. With "()" as quotes,
// "a,(b,(c)),d" gives 1 and 9, since the inner comma is met at depth 1. Inside a pair only its own
// two characters count, and a pair left open hides all later delimiters.
std::vector<size_t> FindCuts(std::string_view s, std::string_view delimiters, std::string_view quoteChars) {
    std::vector<size_t> cuts;
    size_t pair = 0;
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (depth > 0) {
            // Closing is tested first, so that a pair of two equal characters ends at the second.
            if (s[i] == quoteChars[pair + 1]) {
                --depth;
            } else if (s[i] == quoteChars[pair]) {
                ++depth;
            }
        } else if (delimiters.find(s[i]) != std::string_view::npos) {
            cuts.push_back(i);
        } else {
            // Looks at opening characters only, which sit at even places. Without a match, pair
            // ends at or past the size.
            for (pair = 0; pair < quoteChars.size() && s[i] != quoteChars[pair];) pair += 2;
            if (pair < quoteChars.size()) depth = 1;
        }
    }
    return cuts;
}

}  // namespace

bool HasText(std::string_view target) { return !Trimmed(target).empty(); }

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::vector<std::string> Split(std::string_view s, std::string_view delimiters, bool trimTokens, bool ignoreEmptyTokens,
                               std::string_view quoteChars) {
    // With no delimiters the text comes back whole, even when trimming was asked for.
    if (delimiters.empty()) return {std::string(s)};
    Assert::IsTrue(quoteChars.size() % 2 == 0, "the number of quote characters must be even");

    std::vector<size_t> cuts = FindCuts(s, delimiters, quoteChars);
    // The end acts as a last cut, so "a," gives "a" and an empty token, and an empty text gives
    // one empty token.
    cuts.push_back(s.size());
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t cut : cuts) {
        std::string_view token = s.substr(start, cut - start);
        if (trimTokens) token = Trimmed(token);
        // Tested after trimming, so a token of blanks alone can be dropped too.
        if (!token.empty() || !ignoreEmptyTokens) tokens.emplace_back(token);
        start = cut + 1;
    }
    return tokens;
}

std::vector<std::string> CommaDelimitedListToStringList(std::string_view s) {
    // The quotes stay in the tokens: a,"b,c" gives a and "b,c".
    return Split(s, ",", false, false, "\"\"");
}

std::string CombineStringWithCount(const std::string& value, int count) {
    Assert::IsTrue(count >= 1, "count must be >= 1");
    // The parser cuts at '=', so such a value could not be read back.
    Assert::IsTrue(value.find('=') == std::string::npos, "value must not contain '='");
    return count == 1 ? value : fmt::format("{0}={1}", value, count);
}

// "apple=3" gives apple and 3, and "apple" gives a count of 1. An empty text or a bad number
// returns false with a count of 0, though value is still overwritten. Empty tokens are kept, so
// pieces[0] exists.
bool TryParsingCombinedStringWithCount(std::string_view combined, std::string& value, int& count) {
    const std::vector<std::string> pieces = Split(combined, "=", false, false);
    std::optional<int> parsed;
    if (!combined.empty()) parsed = pieces.size() == 1 ? 1 : ParseInt(pieces[1]);
    value = pieces[0];
    count = parsed.value_or(0);
    return parsed.has_value();
}

double ToDouble(std::string_view text) {
    const double value = ParseDouble(text).value_or(0);
    return std::isfinite(value) ? value : 0;
}

}  // namespace tuvo::StringUtils
