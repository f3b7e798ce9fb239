/*
 * Holds the settings as text in one map and converts them anew on each read, so a later Set of the
 * same key shows in the next Get.
 */
#include "engine/core/Settings.h"

#include <map>

#include "engine/core/FieldType.h"

namespace engine::Settings {
namespace {

std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

template <class T>
T GetAs(std::string_view key, T value) {
    // `value` comes in holding the caller's fallback, which is what an absent key returns.
    if (const auto found = Values().find(key); found != Values().end()) FromText(found->second, value);
    return value;
}

}  // namespace

void Set(std::string_view key, std::string_view value) { Values()[std::string(key)] = value; }
// The fallback is copied into a string, so the result owns its text.
std::string Get(std::string_view key, std::string_view fallback) { return GetAs(key, std::string(fallback)); }
int GetInt(std::string_view key, int fallback) { return GetAs(key, fallback); }
bool GetBool(std::string_view key, bool fallback) { return GetAs(key, fallback); }

}  // namespace engine::Settings
