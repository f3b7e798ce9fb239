#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
}

// Dates as the server counts them, and the length and playing of effects.
namespace tuvo::Utils {

// Local time, by the offset that the zone had in 1970 whatever the date.
DateTime Unix2DateTime(std::int64_t unixTimeStamp);
// The earliest date for a text that is not a number.
DateTime Unix2DateTime(std::string_view unixTimeStamp);
std::int64_t DateTime2Unix(DateTime local);
// False exactly when `newT` lies on a later calendar day: a new day has begun since `oldT`.
bool CompareDateTime(DateTime oldT, DateTime newT);

// The length of the first clip of the first animator on or under the object; 0 without one.
float GetAnimatorTime(const SceneObject& object);
float GetAnimatorTime(Ref<Animator> animator);
// Until the longest of the emitting particle systems on or under the object is over; -1 when one of them loops.
float GetParticleSystemDuration(const SceneObject& object);
// Shows the object and plays every particle system on or under it, hidden ones too.
void PlayParticleSystem(SceneObject& object);
void PauseParticleSystem(SceneObject& object);
// Stops and clears them all, and hides the object.
void StopParticleSystem(SceneObject& object);

// The unpacked size of a zip's files; 0 for an empty path. Throws when it cannot be read.
std::int64_t GetDecompressedFileSize(const std::string& zipPath);

}  // namespace tuvo::Utils
