/*
 * Converts between Unix seconds and local dates, compares calendar days, measures and drives
 * particle effects, and sums a zip's unpacked size. The functions share no state. Both directions
 * of the date conversion go through `LocalEpoch`, so for whole seconds within the calendar one
 * undoes the other.
 */
#include "core/Utils.h"

#include <zip.h>

#include "engine/animation/Animator.h"
#include "engine/render/Particles.h"

namespace tuvo::Utils {
namespace {

// In a zone that was eight hours ahead in 1970 this is 08:00 on 1 January, so 0 seconds becomes
// that time.
DateTime LocalEpoch() { return DateTime::UnixEpoch().ToLocal(); }

}  // namespace

DateTime Unix2DateTime(std::int64_t unixTimeStamp) {
    // Beyond the calendar either way, and still safe to turn into ticks.
    constexpr std::int64_t Limit = DateTime::Max().Ticks / TimeSpan::TicksPerSecond;
    return LocalEpoch() + TimeSpan{std::clamp(unixTimeStamp, -Limit, Limit) * TimeSpan::TicksPerSecond};
}

DateTime Unix2DateTime(std::string_view unixTimeStamp) {
    const std::optional<std::int64_t> seconds = ParseLong(unixTimeStamp);
    return seconds ? Unix2DateTime(*seconds) : DateTime::Min();
}

// Integer division drops the part of a second.
std::int64_t DateTime2Unix(DateTime local) { return (local - LocalEpoch()).Ticks / TimeSpan::TicksPerSecond; }

// Times of day do not count: 23:59 against 00:01 the next day gives false, though two minutes
// apart; an earlier `newT` gives true.
bool CompareDateTime(DateTime oldT, DateTime newT) { return oldT.Date() >= newT.Date(); }

float GetAnimatorTime(const SceneObject& object) {
    return GetAnimatorTime(object.GetInChildren<Animator>(Hidden::Include));
}

float GetAnimatorTime(Ref<Animator> animator) { return animator ? animator->ClipLength() : 0; }

float GetParticleSystemDuration(const SceneObject& object) {
    float longest = 0;
    for (const Ref<Particles>& system : object.GetAllInChildren<Particles>(Hidden::Include)) {
        if (!system->EmissionEnabled) continue;
        if (system->Loop) return -1;
        // The last particle may outlive the emission: delay 1, duration 2 and lifetime 5 give 6.
        longest = std::max(longest, system->StartDelay + std::max(system->Duration, system->StartLifetime));
    }
    return longest;
}

void PlayParticleSystem(SceneObject& object) {
    object.SetActive(true);
    for (const Ref<Particles>& system : object.GetAllInChildren<Particles>(Hidden::Include)) system->Play();
}

void PauseParticleSystem(SceneObject& object) {
    object.SetActive(true);
    for (const Ref<Particles>& system : object.GetAllInChildren<Particles>()) system->Pause();
}

void StopParticleSystem(SceneObject& object) {
    for (const Ref<Particles>& system : object.GetAllInChildren<Particles>(Hidden::Include)) {
        system->Stop();
        system->Clear();
    }
    object.SetActive(false);
}

std::int64_t GetDecompressedFileSize(const std::string& zipPath) {
    if (zipPath.empty()) return 0;
    // `zip_discard` closes the archive without writing, also when an exception leaves the
    // function.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(zipPath.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip) throw std::runtime_error("Cannot open " + zipPath);

    std::uint64_t total = 0;
    for (zip_int64_t i = 0, count = zip_get_num_entries(zip.get(), 0); i < count; ++i) {
        zip_stat_t entry;
        // One unreadable entry fails the whole count; a total that is too small would mislead the
        // caller.
        if (zip_stat_index(zip.get(), i, 0, &entry) != 0) throw std::runtime_error("Cannot read " + zipPath);
        if (!std::string_view(entry.name).ends_with('/')) total += entry.size;
    }
    return static_cast<std::int64_t>(total);
}

}  // namespace tuvo::Utils
