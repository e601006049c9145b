/*
 * Turns each service call into one JSON line and appends it to a file that is shared by the whole
 * run and guarded by a mutex. The file is opened at the first write.
 */
#include "services/local/Journal.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace Services::Local::Journal {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

class File {
public:
    void Append(const std::string& line) {
        std::scoped_lock lock(mutex);
        if (failed) return;
        try {
            if (!stream.is_open()) Open();
            // Checked before writing, so a file can pass kFullSize by part of its last line.
            if (size >= kFullSize) MoveAside();
            stream << line << '\n' << std::flush;
            size += line.size() + 1;
        } catch (const std::exception&) {
            failed = true;
            Log::Error(
                fmt::format("{}: cannot be written, so service calls are not recorded", path.string()));
        }
    }

private:
    void Open() {
        fs::create_directories(path.parent_path());
        // Makes a failed open or write throw, which is how Append learns of it and stops the
        // journal.
        stream.exceptions(std::ios::failbit | std::ios::badbit);
        stream.open(path, std::ios::app | std::ios::binary);
        // The file may hold lines from earlier runs, and these count towards the limit.
        size = fs::file_size(path);
    }

    void MoveAside() {
        stream.close();
        fs::rename(path, path.parent_path() / kOldFileName);
        Open();
    }

    const fs::path path = Application::DataFolder() / kFileName;
    std::mutex mutex;
    std::ofstream stream;
    std::uintmax_t size = 0;
    bool failed = false;
};

} // namespace

void Write(std::string_view service, std::string_view call, std::string_view name,
           const Arguments& arguments) {
    using Json = nlohmann::ordered_json;
    // Starts as an object so that a call without arguments records {} and not null.
    Json args = Json::object();
    for (const auto& [key, value] : arguments)
        args[key] = std::visit([](const auto& held) { return Json(held); }, value);

    const Json line{{"time", std::round(Time::Real() * 1000) / 1000},
                    {"service", service},
                    {"call", call},
                    {"name", name},
                    {"args", std::move(args)}};
    // Invalid UTF-8 is replaced, since dump would otherwise throw here, outside the try block in
    // Append.
    PerRun<File>().Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace Services::Local::Journal
