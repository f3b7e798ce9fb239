/*
 * Plays and records through SDL, with one Stream for each direction. Open stores the callback and
 * starts the device, whose thread then calls Exchange for each block until Close.
 */
#include <SDL.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class SdlAudioDevice : public AudioDevice {
public:
    // Both devices close before the subsystem quits, and while the streams their callbacks point
    // to still exist.
    ~SdlAudioDevice() override {
        Close(m_speaker);
        Close(m_microphone);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool StartOutput(std::function<void(std::span<float>)> fill) override {
        return Open(m_speaker, false, std::move(fill));
    }
    // SDL answers -1 when it cannot list the devices, which counts as none.
    bool HasMicrophone() override { return SDL_GetNumAudioDevices(SDL_TRUE) > 0; }
    bool StartCapture(std::function<void(std::span<const float>)> heard) override {
        return Open(m_microphone, true, std::move(heard));
    }
    void StopCapture() override { Close(m_microphone); }

private:
    struct Stream {
        SDL_AudioDeviceID Id = 0;
        std::function<void(std::span<float>)> Exchange;
    };

    static bool Open(Stream& stream, bool capture, std::function<void(std::span<float>)> exchange) {
        Close(stream);
        // Set before the device opens, since its thread reads Exchange from the first callback on.
        stream.Exchange = std::move(exchange);
        SDL_AudioSpec format{};
        format.freq = SampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = 1;
        format.samples = 1024;
        format.userdata = &stream;
        format.callback = [](void* target, Uint8* bytes, int size) {
            // SDL counts in bytes: 1024 mono floats arrive as 4096 bytes.
            static_cast<Stream*>(target)->Exchange(
                {reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
        };
        // With no allowed changes SDL converts to this exact format, so the callback needs no
        // other case.
        stream.Id = SDL_OpenAudioDevice(nullptr, capture, &format, nullptr, 0);
        if (!stream.Id) {
            Log::Warning(std::string(capture ? "No microphone: " : "No speaker: ") + SDL_GetError());
            return false;
        }
        // SDL opens devices paused; no callback comes before this.
        SDL_PauseAudioDevice(stream.Id, 0);
        return true;
    }

    static void Close(Stream& stream) {
        // The Id is cleared as it is taken, so closing again, as the destructor does after
        // StopCapture, does nothing.
        if (stream.Id) SDL_CloseAudioDevice(std::exchange(stream.Id, 0));
    }

    Stream m_speaker;
    Stream m_microphone;
};

void Ignore(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA fills the terminal with complaints; the log has SDL's one line instead.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Loaded once and never unloaded, as the handler stays registered inside the library.
    static void* const library = SDL_LoadObject("libasound.so.2");
    void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(&Ignore);
}

}  // namespace

// The object exists only after a successful init, which its destructor balances; otherwise the
// caller gets null.
std::unique_ptr<AudioDevice> OpenSystemAudioDevice() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return std::make_unique<SdlAudioDevice>();
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
}

}  // namespace engine
