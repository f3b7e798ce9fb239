/*
 * Holds two values of any default-constructible types and prints them, with a null shown as empty
 * text.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "framework/util/CollectionUtils.h"

namespace tuvo {

template <class F, class S>
struct Pair {
    F First{};
    S Second{};

    std::string ToString() const { return fmt::format("[Pair: First={0}, Second={1}]", Text(First), Text(Second)); }

private:
    template <class T>
    static std::string Text(const T& value) {
        if (CollectionUtils::IsNull(value)) return {};
        if constexpr (fmt::is_formattable<T>::value) {
            return fmt::to_string(value);
        } else {
            // Types that fmt cannot print are followed to what they point at; the null test above
            // must come first.
            return fmt::to_string(*value);
        }
    }
};

}  // namespace tuvo
