#pragma once

#include "data/audio/AudioEnum.h"
#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

namespace tuvo {

// Plays sounds and music by id and keeps the player's two switches. It sits on an object of the start-up scene that
// lives for the whole run; until that exists, only the operations on a caller's own source make a sound.
class AudioManager : public Behaviour {
public:
    static constexpr int POOL_SIZE = 25;
    static constexpr float RECYCEL_DT = 2;
    static constexpr float MUSIC_FADE_DT = 1;

    void Describe(Fields& fields) override;

    // On a source of the pool, which is reused once the sound has ended. Null when nothing plays.
    static Ref<AudioSource> PlaySound(AudioEnum id, bool loop = false, float volume = 1);
    // On the caller's source, in place of what it played.
    static Ref<AudioSource> PlaySound(AudioEnum id, Ref<AudioSource> source, bool loop = false);
    static Ref<AudioSource> PlaySound(std::shared_ptr<AudioClip> clip, Ref<AudioSource> source, float delay, bool loop,
                                      float volume);
    // The sound of a button.
    static void PlayClick() { PlaySound(AudioEnum::BUTTON_CLICK); }
    // Starts a loop on the source unless it is playing that sound already.
    static void KeepLooping(AudioEnum id, Ref<AudioSource> source);
    // Null, and no restart, when the tune is playing already.
    static Ref<AudioSource> PlayMusic(AudioEnum id, bool loop = true);
    // Whether this is the tune of the moment, also while the music is switched off or paused.
    static bool IsMusic(AudioEnum id);

    // The player's settings; each change is stored at once.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    // Switches that are not stored. ToggleSound follows the application's focus: while off, nothing starts, and a
    // tune asked for meanwhile starts when the focus comes back.
    static void ToggleSound(bool enable);
    static void SetSoundEnabledTemp(bool enabled);
    static bool MusicEnabledTemp();
    static void SetMusicEnabledTemp(bool enabled);
    static bool ListenerEnabled();
    static void SetListenerEnabled(bool enabled);
    // The pet's voice. A line that is being spoken is finished first.
    static bool CharacterSoundEnabled();
    static void SetCharacterSoundEnabled(bool enabled);

    // False pauses the music; true brings it back over three seconds.
    static void SetBackGroundMusic(bool enable);
    // Fades the newest effect with this id out over two seconds.
    static void SoundFadeOut(AudioEnum id);

private:
    void OnCreate() override;
    void Tick() override;

    void CreatePool();
    void SweepPool();
    Routine Ramp(Ref<AudioSource> source, float from, float to, float seconds);
    void FadeMusicIn(float from, float seconds);

    static inline Ref<AudioManager> s_instance;

    std::vector<std::shared_ptr<AudioClip>> PreLoadMusics;
    Ref<AudioSource> m_music;
    Ref<AudioListener> m_listener;
    std::vector<Ref<AudioSource>> m_availablePool;
    std::vector<Ref<AudioSource>> m_playingPool;
    float m_recycleTimer = 0;
};

}  // namespace tuvo
