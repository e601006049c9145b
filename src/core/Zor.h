#pragma once

#include "engine/base/Log.h"

#include <string_view>

/// The studio's framework, and everything built on it, sees the engine's names as its own.
namespace Zor {

using namespace Engine;

/// The switches of the whole run.
class ZorConfig {
public:
    /// True only inside the level tool.
    static bool IsEditor();

    static bool IsAndroid();
    static void SetIsAndroid(bool value);
    static bool IsIOS();
    static void SetIsIOS(bool value);

    /// Lets the debug tools exist.
    static bool CheatEnable();
    static void SetCheatEnable(bool value);

    /// Lets `Logs::Log` write.
    static bool LogEnable();
    static void SetLogEnable(bool value);
};

/// Any thread.
class Logs {
public:
    /// Writes only while `ZorConfig::LogEnable` is set.
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};

} // namespace Zor
