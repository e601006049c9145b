#pragma once

#include "engine/base/Signal.h"

#include <filesystem>
#include <string>

/// Facts about the application and the device that it runs on, which stands in for an Android
/// phone. The facts may be read on any thread; the rest is for the main thread.
namespace Engine::Application {

enum class Platform { Android, IOS, Desktop };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// Who has paused the application. It is paused while either has.
enum class PausedBy { System, Overlay };

struct MemoryUse {
    std::uint64_t residentBytes = 0;
    std::uint64_t reservedBytes = 0;
    std::uint64_t systemBytes = 0;
};

inline constexpr const char* kIdentifier = "com.tovrin.parkora";
inline constexpr const char* kProductName = "Parkora";
inline constexpr Platform kPlatform = Platform::Android;

std::string Version();

/// True only inside the level tool.
bool IsEditor();

/// The folder of the running program, beside which the build puts the assets and the font.
std::filesystem::path ProgramFolder();
std::filesystem::path DataFolder();
std::filesystem::path AssetFolder();

/// The user's language as a two-letter code; "en" when it is unknown.
std::string SystemLanguage();
MemoryUse Memory();
/// Gives memory that is no longer in use back to the system.
void ReleaseUnusedMemory();

Reachability InternetReachability();
void SetInternetReachability(Reachability reachability);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool KeepsScreenAwake();
void SetKeepsScreenAwake(bool awake);

/// A change is announced through `Component::OnApplicationFocus`.
bool HasFocus();
void SetFocus(bool focused);

/// A change is announced through `Component::OnApplicationPause`. While paused, the game is not
/// updated: a frame only moves real time, raises the frame signals, routes input and destroys.
bool IsPaused();
void SetPaused(PausedBy who, bool paused);

/// Asks the host to end the run after this frame.
void Quit();
bool IsQuitRequested();

/// Raised by the host when memory runs short.
Signal<>& LowMemory();

} // namespace Engine::Application
