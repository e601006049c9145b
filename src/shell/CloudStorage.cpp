/*
 * Takes the calls meant for cloud storage and answers downloads with a log line only.
 */
#include "shell/CloudStorage.h"

#include "core/Excutor.h"

namespace Zor {

constexpr const char* kSwitchedOff = "Turn on `Use Cloud Storage` in `ApiSettings` first";

void CloudStorage::OnAwake() {
    Logs::Log("Flag FIREBASE & FCS was not set for Firebase Cloud Storage");
}

void CloudStorage::CallOnAvailable(Action task) {
    // An available service gets the task scheduled through `Excutor` instead of run inside this
    // call; otherwise the task is kept in the signal.
    if (available)
        Excutor::Schedule(std::move(task));
    else
        callOnAvailable.Connect(std::move(task));
}

void CloudStorage::Download(const std::string&, std::function<void(std::string)>) {
    Logs::Log(kSwitchedOff);
}

void CloudStorage::Download(const std::string&, int, std::function<void(std::vector<std::byte>)>) {
    Logs::Log(kSwitchedOff);
}

void CloudStorage::Download(const std::string&, const std::string&) {
    Logs::Log(kSwitchedOff);
}

// Picks one of two log functions, which therefore need the same signature.
void CloudStorage::DebugLog(const std::string& message, bool error) {
    (error ? Logs::LogError : Logs::Log)("[FIREBASE-FCS] " + message);
}

} // namespace Zor
