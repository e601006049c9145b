/*
 * Answers questions about the program and its device from three sources: the run's options, the
 * operating system, and a State held per run. The setters for focus and pause store the new value
 * first and then tell the World, but only when the visible state really changes. Quitting and low
 * memory go no further than State here: one is a flag to be polled, the other a signal to be
 * raised elsewhere.
 */
#include "engine/host/Application.h"

#include "engine/base/PerRun.h"
#include "engine/host/Runtime.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace Engine::Application {
namespace {

struct State {
    // Atomic, so that one thread may set it while another reads it.
    std::atomic<Reachability> reachability = Reachability::LocalNetwork;
    int targetFrameRate = 60;
    bool keepsScreenAwake = false;
    bool focused = true;
    bool pausedBySystem = false;
    bool pausedByOverlay = false;
    bool quitRequested = false;
    Signal<> lowMemory;
};

} // namespace

std::string Version() {
    return PARKORA_VERSION;
}

bool IsEditor() {
    return Runtime::Options().isEditor;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DataFolder() {
    return Runtime::Options().dataFolder;
}

std::filesystem::path AssetFolder() {
    return Runtime::Options().assetFolder;
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Cuts off territory, encoding and modifier: "de_DE.UTF-8" leaves "de".
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
        if (language.size() == 2 && isLetter(language[0]) && isLetter(language[1]))
            return std::string(language);
        // The first variable with a value decides, even if it names no language: LC_ALL=C gives
        // "en" whatever LANG says.
        break;
    }
    return "en";
}

MemoryUse Memory() {
    std::uint64_t reservedPages = 0;
    std::uint64_t residentPages = 0;
    // The first two fields are the total and the resident size, counted in pages. If the file
    // cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    const std::uint64_t pageSize = sysconf(_SC_PAGESIZE);
    return {residentPages * pageSize, reservedPages * pageSize, sysconf(_SC_PHYS_PAGES) * pageSize};
}

void ReleaseUnusedMemory() {
    malloc_trim(0);
}

Reachability InternetReachability() {
    return PerRun<State>().reachability;
}

void SetInternetReachability(Reachability reachability) {
    PerRun<State>().reachability = reachability;
}

int TargetFrameRate() {
    return PerRun<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    PerRun<State>().targetFrameRate = framesPerSecond;
}

bool KeepsScreenAwake() {
    return PerRun<State>().keepsScreenAwake;
}

void SetKeepsScreenAwake(bool awake) {
    PerRun<State>().keepsScreenAwake = awake;
}

bool HasFocus() {
    return PerRun<State>().focused;
}

void SetFocus(bool focused) {
    // The exchange stores the value before the World hears of it, so HasFocus already gives the
    // new answer during the notification.
    if (std::exchange(PerRun<State>().focused, focused) != focused) PerRun<World>().NotifyFocus(focused);
}

bool IsPaused() {
    const State& state = PerRun<State>();
    return state.pausedBySystem || state.pausedByOverlay;
}

void SetPaused(PausedBy who, bool paused) {
    // Taken before the write, to compare the combined state on both sides of it.
    const bool wasPaused = IsPaused();
    State& state = PerRun<State>();
    (who == PausedBy::System ? state.pausedBySystem : state.pausedByOverlay) = paused;
    // If the system pauses and then the overlay does too, only the first is announced; likewise
    // only the release of the last one. When the combined state changes, it always equals
    // `paused`.
    if (IsPaused() != wasPaused) PerRun<World>().NotifyPause(paused);
    // Saves on each request to pause, even if the other party already held one, since the process
    // may not get another chance to write.
    if (paused) Prefs::Save();
}

void Quit() {
    PerRun<State>().quitRequested = true;
}

bool IsQuitRequested() {
    return PerRun<State>().quitRequested;
}

Signal<>& LowMemory() {
    return PerRun<State>().lowMemory;
}

} // namespace Engine::Application
