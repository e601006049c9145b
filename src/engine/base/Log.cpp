#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace Engine::Log {
namespace {

// The log belongs to the process, not to a run: it also hears a run begin and end.
std::mutex mutex;
std::vector<const Hook::Listener*> listeners;

std::string_view Prefix(Level level) {
    switch (level) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    case Level::Exception: return "exception: ";
    }
    return "";
}

} // namespace

void Write(Level level, std::string_view message) {
    const std::string line = std::string(Prefix(level)).append(message).append("\n");
    std::scoped_lock lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    for (const Hook::Listener* listener : listeners)
        (*listener)(level, message);
}

Hook::Hook(Listener listener) : listener(std::move(listener)) {
    std::scoped_lock lock(mutex);
    listeners.push_back(&this->listener);
}

Hook::~Hook() {
    std::scoped_lock lock(mutex);
    std::erase(listeners, &listener);
}

} // namespace Engine::Log
