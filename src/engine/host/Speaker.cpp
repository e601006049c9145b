#include "engine/host/Speaker.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/host/Runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine::Speaker {
namespace {

/// About 23 ms: short enough for a click to feel immediate, long enough for a busy machine.
constexpr int kBufferSamples = 1024;

/// The system's sound libraries print many lines of their own while they look for a device.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved = dup(STDERR_FILENO);
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int saved = -1;
};

bool OpenDevice() {
    const MutedStandardError muted;
    // With no change allowed, SDL converts the mix to whatever the device takes.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
}

void Fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Render(
        {reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float)});
}

} // namespace

void Open() {
    if (!OpenDevice()) {
        Log::Warning(std::string("There is no sound device, so the game is silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_HookMusic(Fill, &Audio::Connect());
    Runtime::OnStopThreads([] {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
}

} // namespace Engine::Speaker
