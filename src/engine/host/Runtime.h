#pragma once

#include "engine/base/Signal.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <optional>

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    std::uint64_t seed = 0;
    /// When set, the wall clock starts here and moves only with the frames.
    std::optional<Time::WallTime> simulatedWall;
    bool isEditor = false;
};

enum class StartupStage { BeforeSplashScreen, BeforeFirstScene, AfterFirstScene };

/// One run of the program, with or without a screen. Only one exists at a time, on the main thread.
///
/// Its end is the quit, in this order: `OnApplicationQuit`; the `OnStopThreads` hooks; every node
/// is destroyed; the preferences are written; the `PerRun` objects are deleted, newest first.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static const RuntimeOptions& Options();

    /// Hooks of one stage run in the order in which they were added.
    static void AddStartupHook(StartupStage stage, Action hook);

    /// Runs the start-up hooks around the load of the first scene.
    void Start(int firstScene);

    /// Runs one frame that covers `realSeconds`: `FrameBegan`, input, physics steps, `Update`,
    /// routines and delayed calls, tweens, pending destruction, `FrameEnded`. The host then draws.
    void Frame(double realSeconds);

    /// Raised at the two ends of every frame, also while the application is paused.
    static Signal<>& FrameBegan();
    static Signal<>& FrameEnded();

    /// Adds a hook that joins worker threads at the quit, while everything else still stands.
    /// Any thread. The hooks run newest first.
    static void OnStopThreads(Action hook);
};

} // namespace Engine
