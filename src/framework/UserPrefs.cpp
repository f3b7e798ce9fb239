/*
 * Maps typed reads and writes onto a key-value store of ints, floats and strings. Bools travel as
 * ints; longs, doubles, dates, collections, records and digests travel as text. Dates are first
 * packed into a long, and collections are joined into one string. Writes go straight to the store,
 * and Save or SaveDelayed then asks it to persist them.
 */
#include "framework/UserPrefs.h"

#include "engine/storage/KeyValueStore.h"
#include "framework/threading/MainThread.h"
#include "framework/util/CryptoUtils.h"
#include "framework/util/EncryptUtils.h"
#include "framework/util/StringUtils.h"

namespace tuvo {
namespace {

KeyValueStore& Store() { return KeyValueStore::Instance(); }

// A date is stored as 62 bits of ticks under two bits of kind. A local one stores the ticks of its UTC instant, which
// wrap around when that lies before the year 1.
constexpr std::uint64_t UtcBit = 1ull << 62;
constexpr std::uint64_t LocalBit = 1ull << 63;
constexpr std::uint64_t TicksMask = UtcBit - 1;

// The zone's offset, asked a little inside the calendar so that the conversion cannot stop at either end of it.
std::int64_t ZoneOffset(std::int64_t ticks, DateKind kind) {
    const std::int64_t margin = TimeSpan::TicksPerDay;
    const DateTime at{std::clamp(ticks, margin, DateTime::Max().Ticks - margin), kind};
    // Both branches give local minus UTC, so two hours east of UTC yields plus two hours either
    // way. ToBinary subtracts it and FromBinary adds it.
    return kind == DateKind::Local ? (at - at.ToUtc()).Ticks : (at.ToLocal() - at).Ticks;
}

// An unspecified kind leaves both top bits clear. A local date sets bit 63, so it is stored as a
// negative number.
std::int64_t ToBinary(DateTime value) {
    switch (value.Kind) {
        case DateKind::Local: return ((value.Ticks - ZoneOffset(value.Ticks, value.Kind)) & TicksMask) | LocalBit;
        case DateKind::Utc: return value.Ticks | UtcBit;
        default: return value.Ticks;
    }
}

// Reverses ToBinary; the local bit wins if both kind bits are set. Ticks past the calendar's end
// give no date, which makes GetDateTime use its fallback.
std::optional<DateTime> FromBinary(std::uint64_t binary) {
    DateTime value{static_cast<std::int64_t>(binary & TicksMask),
                   binary & UtcBit ? DateKind::Utc : DateKind::Unspecified};
    if (binary & LocalBit) {
        // Undoes the wrap of a negative instant. Local 01:00 on the first day, at UTC+2, is minus
        // one hour and is stored as 2^62 minus one hour; subtracting 2^62 restores minus one hour,
        // and the offset brings back 01:00.
        if (value.Ticks > static_cast<std::int64_t>(UtcBit) - TimeSpan::TicksPerDay) value.Ticks -= UtcBit;
        // The offset of the present zone can lead to before the first day, hence the floor at
        // zero.
        value = {std::max<std::int64_t>(0, value.Ticks + ZoneOffset(value.Ticks, DateKind::Utc)), DateKind::Local};
    }
    return value <= DateTime::Max() ? std::optional(value) : std::nullopt;
}

// Tells a missing key from a stored default: no value against, say, 0. Callers must read the old
// value before they write the new one.
template <class T>
std::optional<T> IfStored(UserPrefs::Key key, T value) {
    return UserPrefs::HasKey(key) ? std::optional(value) : std::nullopt;
}

template <class Collection>
Collection GetCollection(UserPrefs::Key key, const Collection& fallback) {
    if (!UserPrefs::HasKey(key)) return fallback;
    const std::string text = UserPrefs::GetString(key);
    // The marker stands for a stored empty collection, which is thus distinct from a missing key
    // and its fallback. Changing it would turn empty collections already saved into lists of its
    // pieces.
    if (text == UserPrefs::EmptyCollectionValue) return {};
    const UserPrefs::Strings items = StringUtils::CommaDelimitedListToStringList(text);
    return Collection(items.begin(), items.end());
}

}  // namespace

bool UserPrefs::HasKey(Key key) { return Store().HasKey(key); }

void UserPrefs::Remove(Key key) { Store().DeleteKey(key); }

void UserPrefs::Clear() { Store().DeleteAll(); }

void UserPrefs::Save() {
    // An explicit save covers the pending one, so its schedule is dropped. Clearing the flag below
    // lets the next SaveDelayed schedule again.
    if (MainExecutor && SavePending) MainExecutor->RemoveAllSchedules(&UserPrefs::Save);
    Store().Save();
    SavePending = false;
}

void UserPrefs::SaveDelayed(float delaySecs) {
    if (!MainExecutor) return Save();
    // Only the first request starts the timer; later ones neither extend it nor apply their own
    // delay. Requests at 0, 0.5 and 1 second with a delay of 1.2 lead to one save at about 1.2.
    if (!std::exchange(SavePending, true)) MainExecutor->PostDelayed(&UserPrefs::Save, delaySecs);
}

int UserPrefs::GetInt(Key key, int fallback) { return Store().GetInt(key, fallback); }

void UserPrefs::SetInt(Key key, int value) { Store().SetInt(key, value); }

// Any positive number counts as true, zero and negative ones as false.
bool UserPrefs::GetBool(Key key, bool fallback) { return GetInt(key, fallback) > 0; }

void UserPrefs::SetBool(Key key, bool value) { SetInt(key, value); }

float UserPrefs::GetFloat(Key key, float fallback) { return Store().GetFloat(key, fallback); }

void UserPrefs::SetFloat(Key key, float value) { Store().SetFloat(key, value); }

std::string UserPrefs::GetString(Key key, const std::string& fallback) { return Store().GetString(key, fallback); }

void UserPrefs::SetString(Key key, const std::string& value) { Store().SetString(key, value); }

// A missing key reads as empty text and ends in the fallback just as malformed text does.
std::int64_t UserPrefs::GetLong(Key key, std::int64_t fallback) { return ParseLong(GetString(key)).value_or(fallback); }

void UserPrefs::SetLong(Key key, std::int64_t value) { SetString(key, StringUtils::ToUniString(value)); }

double UserPrefs::GetDouble(Key key, double fallback) { return ParseDouble(GetString(key)).value_or(fallback); }

void UserPrefs::SetDouble(Key key, double value) { SetString(key, StringUtils::ToUniString(value)); }

std::optional<bool> UserPrefs::SetBoolAndReturnPrevious(Key key, bool value) {
    const auto previous = IfStored(key, GetBool(key));
    SetBool(key, value);
    return previous;
}

std::optional<int> UserPrefs::SetIntAndReturnPrevious(Key key, int value) {
    const auto previous = IfStored(key, GetInt(key));
    SetInt(key, value);
    return previous;
}

std::optional<float> UserPrefs::SetFloatAndReturnPrevious(Key key, float value) {
    const auto previous = IfStored(key, GetFloat(key));
    SetFloat(key, value);
    return previous;
}

std::optional<std::string> UserPrefs::SetStringAndReturnPrevious(Key key, const std::string& value) {
    const auto previous = IfStored(key, GetString(key));
    SetString(key, value);
    return previous;
}

std::optional<std::int64_t> UserPrefs::SetLongAndReturnPrevious(Key key, std::int64_t value) {
    // Goes by whether the text parses, not by whether the key exists: malformed text counts as no
    // previous value.
    const auto previous = ParseLong(GetString(key));
    SetLong(key, value);
    return previous;
}

std::optional<double> UserPrefs::SetDoubleAndReturnPrevious(Key key, double value) {
    const auto previous = ParseDouble(GetString(key));
    SetDouble(key, value);
    return previous;
}

DateTime UserPrefs::GetDateTime(Key key, DateTime fallback) {
    const std::optional<std::int64_t> binary = ParseLong(GetString(key));
    return binary ? FromBinary(*binary).value_or(fallback) : fallback;
}

void UserPrefs::SetDateTime(Key key, DateTime value) {
    // Converting first makes the stored kind UTC, so a later change of the device's zone does not
    // alter what is read. Other kinds pass unchanged.
    SetDateTimeDirect(key, value.Kind == DateKind::Local ? value.ToUtc() : value);
}

// A local time is packed as its instant and unpacked with the zone in force when read: 12:00 saved
// at UTC+2 reads as 11:00 at UTC+1.
void UserPrefs::SetDateTimeDirect(Key key, DateTime value) { SetLong(key, ToBinary(value)); }

void UserPrefs::SetCollection(Key key, const Strings& items) {
    SetString(key, items.empty() ? EmptyCollectionValue : StringUtils::CollectionToCommaDelimitedString(items));
}

UserPrefs::Strings UserPrefs::GetCollectionAsList(Key key, const Strings& fallback) {
    return GetCollection(key, fallback);
}

std::list<std::string> UserPrefs::GetCollectionAsLinkedList(Key key, const std::list<std::string>& fallback) {
    return GetCollection(key, fallback);
}

std::set<std::string> UserPrefs::GetCollectionAsHashSet(Key key, const std::set<std::string>& fallback) {
    return GetCollection(key, fallback);
}

std::stack<std::string> UserPrefs::GetCollectionAsStack(Key key, const std::stack<std::string>& fallback) {
    // The key is checked here because the fallback is a stack, not a deque; the inner fallback is
    // never used. The last item stored becomes the top.
    return HasKey(key) ? std::stack(GetCollection<std::deque<std::string>>(key, {})) : fallback;
}

std::queue<std::string> UserPrefs::GetCollectionAsQueue(Key key, const std::queue<std::string>& fallback) {
    // Keeps the stored order, so the first item is at the front.
    return HasKey(key) ? std::queue(GetCollection<std::deque<std::string>>(key, {})) : fallback;
}

void UserPrefs::SetWrapped(Key key, const std::string& text) { SetString(key, EncryptUtils::Base64Encrypt(text)); }

// Text that cannot be decoded becomes empty, leaving it to the record parser in GetXml to yield no
// record.
std::string UserPrefs::GetUnwrapped(Key key) { return EncryptUtils::TryBase64Decrypt(GetString(key)).value_or(""); }

void UserPrefs::SetHash(Key originalKey, const std::string& value, const std::string& hashSuffix) {
    // The digest has a key of its own, derived from the original. Removing the value leaves it in
    // place until RemoveHash is called with the same original key.
    SetString(CreateHashKey(originalKey), CreateHashValue(value, hashSuffix));
}

bool UserPrefs::CheckHash(Key originalKey, const std::string& value, const std::string& hashSuffix) {
    return !StringUtils::HasText(value) || GetString(CreateHashKey(originalKey)) == CreateHashValue(value, hashSuffix);
}

void UserPrefs::RemoveHash(Key key) { Remove(CreateHashKey(key)); }

std::string UserPrefs::CreateHashKey(Key key) { return EncryptUtils::Base64Encrypt(key); }

std::string UserPrefs::CreateHashValue(const std::string& value, const std::string& hashSuffix) {
    // The suffix is part of the hashed text: value "10" with suffix "s" hashes "10s". SetHash and
    // CheckHash therefore need the same suffix, and changing this formula would invalidate digests
    // already stored.
    return StringUtils::HasText(value) ? CryptoUtils::Sha1(value + hashSuffix) : "";
}

}  // namespace tuvo
