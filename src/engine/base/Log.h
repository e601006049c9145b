#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

/// The engine's log: standard error, and whoever has set a hook. Safe on any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view message);

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

/// Hears every line, on the thread that writes it, for as long as it lives. It must not log.
class Hook {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Hook(Listener listener);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

private:
    Listener listener;
};

/// Runs `callback`. An exception that leaves it is logged, and the answer is then false.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (const std::exception& error) {
        Write(Level::Exception, error.what());
    } catch (...) {
        Write(Level::Exception, "Unknown exception");
    }
    return false;
}

} // namespace Engine::Log
