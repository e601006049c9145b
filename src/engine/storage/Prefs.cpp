/*
 * Serves preferences from a JSON object in memory and saves it in the background. Getters and
 * setters work on that object under `mutex`; a change sets `dirty` and wakes the writer thread,
 * which waits briefly and then saves everything at once. `Write` is shared by that thread, `Save`
 * and the destructor, and `writeMutex` lets one in at a time. Where both locks are needed,
 * `writeMutex` is taken first.
 */
#include "engine/storage/Prefs.h"

#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <thread>

namespace Engine::Prefs {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Long enough to gather the changes of one moment into one write.
constexpr auto kWriteDelay = 200ms;

class Store {
public:
    Store() : file(Application::DataFolder() / "prefs.json") {
        // Loading needs no lock, since the writer thread starts only afterwards.
        Load();
        writer = std::thread([this] { WriteInBackground(); });
    }

    ~Store() {
        {
            std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        writer.join();
        // The thread may leave with changes unsaved, so the last write is made here, after the
        // join.
        Write();
    }

    /// The stored value; null when the key is absent.
    json Get(std::string_view key) {
        std::scoped_lock lock(mutex);
        const auto found = values.find(key);
        return found == values.end() ? json() : *found;
    }

    /// Stores `value`; null removes the key.
    void Set(std::string_view key, json value) {
        // 1 and 1.0 compare equal, but only one of them reads back as an integer.
        if (const json old = Get(key); old == value && old.is_number_float() == value.is_number_float())
            return;
        Change([&] {
            if (value.is_null())
                values.erase(key);
            else
                values[key] = std::move(value);
        });
    }

    void Write() {
        // Held through the disk write, so `Save` also waits for a write that the thread has begun,
        // and two never share the ".new" file.
        std::scoped_lock oneWriter(writeMutex);
        std::unique_lock lock(mutex);
        // Cleared before the write, so a change made while the disk is busy marks the store dirty
        // again and is not lost.
        if (!std::exchange(dirty, false)) return;
        // Invalid UTF-8 is replaced, because `dump` would otherwise throw a JSON error, which the
        // handler below does not catch.
        const std::string text = values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
        lock.unlock();

        try {
            SetAsideIfDamaged();
            Files::WriteAtomically(file, text);
            failing = false;
        } catch (const std::system_error& error) {
            // One message covers a run of failures; the empty change below sets `dirty` again and
            // so brings the retry.
            if (!std::exchange(failing, true))
                Log::Error(std::string("The preferences were not saved, and will be tried again. ") +
                           error.what());
            Change([] {});
        }
    }

private:
    void Change(const Action& change) {
        std::scoped_lock lock(mutex);
        change();
        dirty = true;
        wake.notify_one();
    }

    void Load() {
        try {
            const std::optional<std::string> text = Files::Read(file);
            if (!text) return;
            const JsonField stored = JsonField::Parse(*text, file.string());
            for (const std::string& key : stored.Keys())
                if (const json& value = stored[key].Raw(); !value.is_string() && !value.is_number())
                    stored[key].Fail("must be a text or a number");
            // Assigned only once every entry has passed, so a bad file leaves the store empty, not
            // half filled.
            values = stored.Raw();
        } catch (const std::exception& error) {
            Log::Error(std::string(error.what()) + ". The file is kept aside, and the game starts fresh.");
            damaged = true;
            try {
                SetAsideIfDamaged();
            } catch (const std::system_error& moveError) {
                Log::Error(moveError.what());
            }
        }
    }

    void SetAsideIfDamaged() {
        // If the move throws, `damaged` stays set, and the next `Write` tries the move again
        // before it touches the file.
        if (damaged && std::filesystem::exists(file)) Files::KeepAsDamaged(file);
        damaged = false;
    }

    void WriteInBackground() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return dirty || stopping; });
            // Later changes do not extend this wait: those made at 0, 50 and 190 ms go out in one
            // write at about 200 ms. Only `stopping` cuts it short.
            if (wake.wait_for(lock, kWriteDelay, [this] { return stopping; })) return;
            lock.unlock();
            Write();
            lock.lock();
        }
    }

    const std::filesystem::path file;

    std::mutex mutex;
    std::condition_variable wake;
    json values = json::object();
    bool dirty = false;
    bool stopping = false;

    std::mutex writeMutex;
    bool failing = false;
    bool damaged = false; ///< An unreadable file is still in the way, and must not be written over.

    std::thread writer;
};

} // namespace

bool HasKey(std::string_view key) {
    return !PerRun<Store>().Get(key).is_null();
}

void DeleteKey(std::string_view key) {
    PerRun<Store>().Set(key, nullptr);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const json value = PerRun<Store>().Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const json value = PerRun<Store>().Get(key);
    // Compared as doubles, which hold every `int` exactly: 2147483647 passes and 2147483648 gives
    // the fallback. So does a stored 3.0, which is not an integer.
    const bool fits =
        value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX;
    return fits ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const json value = PerRun<Store>().Get(key);
    // A stored integer serves here too, so 3 reads as 3.0.
    return value.is_number() ? value.get<float>() : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    PerRun<Store>().Set(key, value);
}

void SetInt(std::string_view key, int value) {
    PerRun<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no word for a number that is not finite; such a key reads as its fallback.
    PerRun<Store>().Set(key, std::isfinite(value) ? json(value) : json());
}

void Save() {
    PerRun<Store>().Write();
}

} // namespace Engine::Prefs
