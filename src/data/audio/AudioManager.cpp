/*
 * Plays music on one source of its own, and sounds either on pooled sources or on one the caller
 * brings. Clips reach a source through Load, which prepares it and starts it only while the game
 * has focus. The settings sit in one file-level struct shared by the static methods, so they can
 * be changed before the manager exists; music and pooled sounds need OnCreate to have run and give
 * null until then.
 */
#include "data/audio/AudioManager.h"

#include "data/audio/PetVoice.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/KeyValueStore.h"

namespace tuvo {

REGISTER_BEHAVIOUR(AudioManager);

namespace {

constexpr float Inaudible = 0.01f;
constexpr std::string_view MusicFade = "MusicFade";
constexpr std::string_view VoiceTurnOff = "VoiceTurnOff";

struct Switches {
    float SoundVolume = 1;
    float MusicVolume = 1;
    bool Sound = true;
    bool Music = true;
    bool Focused = true;
    // The music held silent for this run, as while the voice toy listens: a new tune waits for it to be let go.
    bool MusicHeld = false;
    // A tune that came while the game was in the background, as behind a video, and starts once the game is back.
    bool MusicAwaitsFocus = false;
} switches;

std::map<AudioEnum, std::shared_ptr<AudioClip>> cachedClips;

// Clips are named by the number of their id: id 12 is looked for as "Sound/12".
std::string NameOf(AudioEnum id) { return ToText(static_cast<int>(id)); }

bool Holds(const AudioSource& source, AudioEnum id) { return source.Clip && source.Clip->Name == NameOf(id); }

std::shared_ptr<AudioClip> FindClip(AudioEnum id) {
    const auto cached = cachedClips.find(id);
    // A cached null is returned as it is, so an entry known to be no sound is not loaded again.
    // The lookup itself adds nothing to the cache.
    return cached != cachedClips.end() ? cached->second : Resources::Load<AudioClip>("Sound/" + NameOf(id));
}

// False when the setting has that value already.
template <class T>
bool Store(const std::string& key, T& setting, T value) {
    // Saves a needless write, and lets SetMusicEnabled leave the music alone when nothing has
    // changed.
    if (setting == value) return false;
    setting = value;
    KeyValueStore& store = KeyValueStore::Instance();
    if constexpr (std::is_same_v<T, bool>) {
        store.SetInt(key, value);
    } else {
        store.SetFloat(key, value);
    }
    store.Save();
    return true;
}

// Leaves the source prepared but silent unless `start`. Null when there is nothing to play.
Ref<AudioSource> Load(Ref<AudioSource> source, std::shared_ptr<AudioClip> clip, float volume, bool loop, bool start,
                      float delay = 0) {
    // These checks come before the stop, so a refused call leaves the source playing what it had.
    if (!source || !clip || volume <= Inaudible) return nullptr;
    source->Stop();
    source->Clip = std::move(clip);
    source->Volume = volume;
    source->Loop = loop;
    source->Pitch = 1;
    source->PlayOnCreate = false;
    // Without focus the source keeps its clip and settings but does not start; for music,
    // ToggleSound makes up for that later.
    if (start && switches.Focused) source->PlayDelayed(delay);
    return source;
}

}  // namespace

void AudioManager::Describe(Fields& fields) { fields.Add("PreLoadMusics", PreLoadMusics); }

void AudioManager::OnCreate() {
    s_instance = this;
    Object().KeepAcrossScenes();
    m_music = Object().GetOrAdd<AudioSource>();
    m_listener = Object().GetOrAdd<AudioListener>();
    SetMusicVolume(0.6f);
    SetSoundVolume(1);
    // A missing entry counts as on. The instance and the music source have to be set by now,
    // because SetMusicEnabled pauses that source when the stored value turns the music off.
    SetSoundEnabled(KeyValueStore::Instance().GetInt("SoundEnabled", 1) == 1);
    SetMusicEnabled(KeyValueStore::Instance().GetInt("MusicEnabled", 1) == 1);
    cachedClips.clear();
    for (const auto& clip : PreLoadMusics) {
        // Only clips named by a number are cached, since that number is the id: a clip called "12"
        // is filed under id 12.
        if (const auto id = clip ? ParseInt(clip->Name) : std::nullopt) cachedClips[static_cast<AudioEnum>(*id)] = clip;
    }
    CreatePool();
}

void AudioManager::CreatePool() {
    const Ref<SceneObject> container = SceneObject::Create("AudioPoolContainer");
    // The pooled sources are created under this container, so keeping it across scenes keeps them
    // too.
    container->KeepAcrossScenes();
    for (int i = 0; i < POOL_SIZE; ++i) {
        m_availablePool.push_back(SceneObject::Create(Format("Audio_{}", i), container)->Add<AudioSource>());
        m_availablePool.back()->PlayOnCreate = false;
    }
}

void AudioManager::Tick() {
    m_recycleTimer += Clock::FixedStep;
    // Finished sources return in batches, so a sound that has ended still takes up its place in
    // the pool until the next sweep.
    if (m_recycleTimer < RECYCEL_DT) return;
    m_recycleTimer = 0;
    SweepPool();
}

void AudioManager::SweepPool() {
    // Runs backwards, so that erasing entry i does not shift the ones still to be visited.
    for (int i = static_cast<int>(m_playingPool.size()) - 1; i >= 0; --i) {
        const Ref<AudioSource> source = m_playingPool[i];
        if (!source || source->IsPlaying()) continue;
        m_playingPool.erase(m_playingPool.begin() + i);
        source->Stop();
        // A Ramp still running on this source finds the clip gone and gives up.
        source->Clip = nullptr;
        m_availablePool.push_back(source);
    }
}

Ref<AudioSource> AudioManager::PlaySound(AudioEnum id, bool loop, float volume) {
    if (!s_instance || !switches.Sound || !switches.Focused) return nullptr;
    const std::shared_ptr<AudioClip> clip = FindClip(id);
    // Something that is there but is no sound stays silent; a missing one is looked for again.
    if (clip || Resources::Exists("Sound/" + NameOf(id))) cachedClips[id] = clip;
    auto& available = s_instance->m_availablePool;
    // With no free source the new sound is dropped; none that is playing gets cut off. The source
    // changes lists only after Load has accepted it, so a failed call leaves it free.
    if (available.empty() || !Load(available.back(), clip, switches.SoundVolume * volume, loop, true)) return nullptr;
    s_instance->m_playingPool.push_back(available.back());
    available.pop_back();
    return s_instance->m_playingPool.back();
}

Ref<AudioSource> AudioManager::PlaySound(AudioEnum id, Ref<AudioSource> source, bool loop) {
    // Unlike the pooled version, this prepares the source even with sound off and merely does not
    // start it.
    return Load(source, FindClip(id), switches.SoundVolume, loop, switches.Sound);
}

Ref<AudioSource> AudioManager::PlaySound(std::shared_ptr<AudioClip> clip, Ref<AudioSource> source, float delay,
                                         bool loop, float volume) {
    if (switches.Sound && switches.Focused)
        Load(source, std::move(clip), switches.SoundVolume * volume, loop, true, delay);
    // The caller gets its source back even if nothing was started.
    return source;
}

void AudioManager::KeepLooping(AudioEnum id, Ref<AudioSource> source) {
    // A source already playing this id is left alone, so repeated calls do not restart the loop.
    // The source must not be null.
    if (!source->IsPlaying() || !Holds(*source, id)) PlaySound(id, source, true);
}

Ref<AudioSource> AudioManager::PlayMusic(AudioEnum id, bool loop) {
    // A tune that is already playing goes on undisturbed and the call gives null; the same tune
    // paused is loaded afresh.
    if (!s_instance || (MusicEnabledTemp() && Holds(*s_instance->m_music, id))) return nullptr;
    const bool start = switches.Music && !switches.MusicHeld;
    const Ref<AudioSource> music = Load(s_instance->m_music, FindClip(id), switches.MusicVolume, loop, start);
    // Marks only music that lacked nothing but the focus. Music that is switched off or held is
    // left to the setters that control it.
    switches.MusicAwaitsFocus = music && start && !switches.Focused;
    s_instance->FadeMusicIn(0.02f, MUSIC_FADE_DT);
    return music;
}

bool AudioManager::IsMusic(AudioEnum id) { return s_instance && Holds(*s_instance->m_music, id); }

void AudioManager::FadeMusicIn(float from, float seconds) {
    // Stops the earlier fade, or two ramps would set the music's volume in turn.
    StopRoutine(MusicFade);
    StartRoutine(MusicFade, Ramp(m_music, from, switches.MusicVolume, seconds));
}

// Gives up when the source has been given another clip; a ramp to silence ends in a stop.
Routine AudioManager::Ramp(Ref<AudioSource> source, float from, float to, float seconds) {
    const std::shared_ptr<AudioClip> clip = source->Clip;
    for (float time = 0; source && source->Clip == clip; time += Clock::UnscaledDeltaTime()) {
        // Going from 0 to 0.6 in 3 seconds, the volume is 0.3 after 1.5. The time is unscaled, so
        // a fade keeps its length when game time is slowed.
        source->Volume = Lerp(from, to, time / seconds);
        if (time >= seconds) {
            if (to == 0) source->Stop();
            break;
        }
        co_await NextFrame();
    }
}

bool AudioManager::SoundEnabled() { return switches.Sound; }

void AudioManager::SetSoundEnabled(bool enabled) { Store("SoundEnabled", switches.Sound, enabled); }

bool AudioManager::MusicEnabled() { return switches.Music; }

void AudioManager::SetMusicEnabled(bool enabled) {
    if (!Store("MusicEnabled", switches.Music, enabled) || !s_instance) return;
    enabled ? s_instance->m_music->Play() : s_instance->m_music->Pause();
}

float AudioManager::SoundVolume() { return switches.SoundVolume; }

// Reaches only sounds loaded from now on; those already playing keep their volume.
void AudioManager::SetSoundVolume(float volume) { Store("SoundVolume", switches.SoundVolume, volume); }

float AudioManager::MusicVolume() { return switches.MusicVolume; }

// The music source is not touched here: the new volume shows with the next Load or fade.
void AudioManager::SetMusicVolume(float volume) { Store("MusicVolume", switches.MusicVolume, volume); }

void AudioManager::ToggleSound(bool enable) {
    switches.Focused = enable;
    // Losing focus leaves the mark alone, and the first return uses it up, so the waiting tune is
    // started once.
    if (!enable || !std::exchange(switches.MusicAwaitsFocus, false) || !s_instance) return;
    // The settings may have changed while the game was in the background, so they are asked again.
    if (switches.Music && !switches.MusicHeld && !s_instance->m_music->IsPlaying()) {
        s_instance->m_music->Play();
        s_instance->FadeMusicIn(0.02f, MUSIC_FADE_DT);
    }
}

// Nothing is stored, so the next start goes back to the saved setting.
void AudioManager::SetSoundEnabledTemp(bool enabled) { switches.Sound = enabled; }

bool AudioManager::MusicEnabledTemp() { return s_instance && s_instance->m_music->IsPlaying(); }

void AudioManager::SetMusicEnabledTemp(bool enabled) {
    // Recorded before the checks below, so that PlayMusic respects the hold even if there was no
    // music to pause. Letting go does not override the saved setting: music that is switched off
    // stays off.
    switches.MusicHeld = !enabled;
    if (!s_instance || !switches.Music || enabled == MusicEnabledTemp()) return;
    enabled ? s_instance->m_music->Play() : s_instance->m_music->Pause();
}

bool AudioManager::ListenerEnabled() { return s_instance && s_instance->m_listener->Enabled(); }

void AudioManager::SetListenerEnabled(bool enabled) {
    if (s_instance) s_instance->m_listener->SetEnabled(enabled);
}

bool AudioManager::CharacterSoundEnabled() {
    const Ref<AudioSource> voice = PetVoice();
    return voice && voice->Enabled();
}

void AudioManager::SetCharacterSoundEnabled(bool enabled) {
    const Ref<AudioSource> voice = PetVoice();
    if (!voice || !s_instance) return;
    // A turn-off still pending would otherwise silence a voice that has been enabled again since.
    s_instance->CancelCall(VoiceTurnOff);
    if (enabled || !voice->IsPlaying() || !voice->Clip) return voice->SetEnabled(enabled);
    // The pet may finish its sound: 3 seconds into a clip of 5, the voice is turned off 2 seconds
    // later.
    s_instance->CallLater(VoiceTurnOff, voice->Clip->Length() - voice->Time(), [voice] {
        if (voice) voice->SetEnabled(false);
    });
}

void AudioManager::SetBackGroundMusic(bool enable) {
    const bool wasPlaying = MusicEnabledTemp();
    SetMusicEnabledTemp(enable);
    // Fades in only if this call got the music going; music that was already playing keeps its
    // volume. MusicEnabledTemp is true only with an instance, so the pointer holds here.
    if (!wasPlaying && MusicEnabledTemp()) s_instance->FadeMusicIn(0, 3);
}

void AudioManager::SoundFadeOut(AudioEnum id) {
    if (!s_instance) return;
    const auto& pool = s_instance->m_playingPool;
    // New sounds are added at the end of the playing list, so searching from the back finds the
    // latest. Sounds on a caller's own source are not in this list.
    const auto newest =
        std::find_if(pool.rbegin(), pool.rend(), [id](const auto& source) { return source && Holds(*source, id); });
    // The ramp to 0 ends in a stop, after which SweepPool returns the source to the free ones.
    if (newest != pool.rend()) s_instance->StartRoutine(s_instance->Ramp(*newest, switches.SoundVolume, 0, 2));
}

}  // namespace tuvo
