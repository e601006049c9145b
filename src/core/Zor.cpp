/*
 * Keeps the program's switches and passes on its log lines. The flags live in one shared Flags
 * object, and Logs::Log consults the logging flag for each message.
 */
#include "core/Zor.h"

#include "engine/base/PerRun.h"
#include "engine/host/Application.h"

namespace Zor {
namespace {

struct Flags {
    // The flags are independent: setting isIOS leaves isAndroid true, so a change of platform
    // needs both setters.
    std::atomic<bool> isAndroid = true;
    std::atomic<bool> isIOS = false;
    std::atomic<bool> cheatEnable = false;
    std::atomic<bool> logEnable = false;
};

} // namespace

bool ZorConfig::IsEditor() {
    return Application::IsEditor();
}

bool ZorConfig::IsAndroid() {
    return PerRun<Flags>().isAndroid;
}

void ZorConfig::SetIsAndroid(bool value) {
    PerRun<Flags>().isAndroid = value;
}

bool ZorConfig::IsIOS() {
    return PerRun<Flags>().isIOS;
}

void ZorConfig::SetIsIOS(bool value) {
    PerRun<Flags>().isIOS = value;
}

bool ZorConfig::CheatEnable() {
    return PerRun<Flags>().cheatEnable;
}

void ZorConfig::SetCheatEnable(bool value) {
    PerRun<Flags>().cheatEnable = value;
}

bool ZorConfig::LogEnable() {
    return PerRun<Flags>().logEnable;
}

void ZorConfig::SetLogEnable(bool value) {
    PerRun<Flags>().logEnable = value;
}

void Logs::Log(std::string_view message) {
    // The caller has already built the message, so a suppressed line still costs its formatting.
    if (ZorConfig::LogEnable()) Engine::Log::Info(message);
}

void Logs::LogError(std::string_view message) {
    // Errors are passed on whatever the logging flag says.
    Engine::Log::Error(message);
}

} // namespace Zor
