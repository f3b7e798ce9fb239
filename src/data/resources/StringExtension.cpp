/*
 * Computes the hash that Java's String.hashCode gives, from UTF-8 text; "ab" gives 97 * 31 + 98 =
 * 3105.
 */
#include "data/resources/StringExtension.h"

#include "framework/Prelude.h"

namespace tuvo::StringExtension {

int JavaHashCode(std::string_view text) {
    // Unsigned, so that overflow wraps instead of being undefined.
    std::uint32_t hash = 0;
    for (const char32_t code : DecodeUtf8(text)) {
        // Code points above 0xFFFF count as two surrogates: 0x1F600 adds 0xD83D, then 0xDE00.
        if (code > 0xFFFF) hash = hash * 31 + (0xD800 + ((code - 0x10000) >> 10));
        hash = hash * 31 + (code > 0xFFFF ? 0xDC00 + (code & 0x3FF) : code);
    }
    return static_cast<int>(hash);
}

int JavaHashCodeIgnoreCase(std::string_view text) { return JavaHashCode(ToLower(text)); }

}  // namespace tuvo::StringExtension
