/*
 * Turns the NDEBUG macro into constants that ordinary code can test.
 */
#pragma once

namespace tuvo::BuildConfig {

#ifdef NDEBUG
inline constexpr bool IsDebug = false;
#else
inline constexpr bool IsDebug = true;
#endif
inline constexpr bool IsRelease = !IsDebug;

}  // namespace tuvo::BuildConfig
