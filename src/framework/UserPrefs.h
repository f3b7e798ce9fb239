#pragma once

#include <list>
#include <queue>
#include <stack>

#include "engine/storage/Records.h"
#include "framework/Prelude.h"

namespace tuvo {

class MainThread;

// The road to the player's saved values. A write shows at once; `Save` puts all writes on disk by the end of the
// frame. A key that is missing or cannot be read gives the fallback. Main thread only.
class UserPrefs {
public:
    using Key = const std::string&;
    using Strings = std::vector<std::string>;

    static bool HasKey(Key key);
    static void Remove(Key key);
    static void Clear();

    static void Save();
    // Merges the requests of `delaySecs` into one save, given a `MainExecutor`. The game sets none: it is `Save`.
    static void SaveDelayed(float delaySecs = 1.2f);
    static inline Ref<MainThread> MainExecutor;
    static inline bool SavePending = false;

    static int GetInt(Key key, int fallback = 0);
    static void SetInt(Key key, int value);
    static bool GetBool(Key key, bool fallback = false);
    static void SetBool(Key key, bool value);
    static float GetFloat(Key key, float fallback = 0);
    static void SetFloat(Key key, float value);
    static std::string GetString(Key key, const std::string& fallback = {});
    static void SetString(Key key, const std::string& value);
    static std::int64_t GetLong(Key key, std::int64_t fallback = 0);
    static void SetLong(Key key, std::int64_t value);
    static double GetDouble(Key key, double fallback = 0);
    static void SetDouble(Key key, double value);

    static std::optional<bool> SetBoolAndReturnPrevious(Key key, bool value);
    static std::optional<int> SetIntAndReturnPrevious(Key key, int value);
    static std::optional<float> SetFloatAndReturnPrevious(Key key, float value);
    static std::optional<std::string> SetStringAndReturnPrevious(Key key, const std::string& value);
    static std::optional<std::int64_t> SetLongAndReturnPrevious(Key key, std::int64_t value);
    static std::optional<double> SetDoubleAndReturnPrevious(Key key, double value);

    static DateTime GetDateTime(Key key, DateTime fallback = DateTime::Min());
    // A local time is stored, and read back, as UTC.
    static void SetDateTime(Key key, DateTime value);
    // A local time stays local.
    static void SetDateTimeDirect(Key key, DateTime value);

    // Items are joined with commas and not escaped.
    static void SetCollection(Key key, const Strings& items);
    static Strings GetCollectionAsList(Key key, const Strings& fallback = {});
    static std::list<std::string> GetCollectionAsLinkedList(Key key, const std::list<std::string>& fallback = {});
    static std::set<std::string> GetCollectionAsHashSet(Key key, const std::set<std::string>& fallback = {});
    static std::stack<std::string> GetCollectionAsStack(Key key, const std::stack<std::string>& fallback = {});
    static std::queue<std::string> GetCollectionAsQueue(Key key, const std::queue<std::string>& fallback = {});
    static constexpr const char* EmptyCollectionValue = "Ulno,Vorn,Game,Test,Tuvo,l";

    // T is a record with a `Describe` function, a vector of them, or a shared_ptr to either.
    template <class T>
    static void SetXml(Key key, const T& record) {
        SetWrapped(key, Records::ToXml(record));
    }
    template <class T>
    static std::optional<T> GetXml(Key key) {
        return Records::FromXml<T>(GetUnwrapped(key));
    }
    template <class T>
    static T GetXml(Key key, T fallback) {
        return GetXml<T>(key).value_or(std::move(fallback));
    }
    template <class T>
    static void SetJson(Key key, const T& record) {
        SetString(key, Records::ToJson(record));
    }
    template <class T>
    static T GetJson(Key key, T fallback) {
        return Records::FromJson<T>(GetString(key)).value_or(std::move(fallback));
    }

    // A digest kept beside a value, which tells whether the value was altered.
    static void SetHash(Key originalKey, const std::string& value, const std::string& hashSuffix);
    static bool CheckHash(Key originalKey, const std::string& value, const std::string& hashSuffix);
    static void RemoveHash(Key key);
    static std::string CreateHashKey(Key key);
    // Empty for a value without text.
    static std::string CreateHashValue(const std::string& value, const std::string& hashSuffix);

private:
    static void SetWrapped(Key key, const std::string& text);
    static std::string GetUnwrapped(Key key);
};

}  // namespace tuvo
