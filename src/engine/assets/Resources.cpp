/*
 * Keeps the templates of a run in a map by path, and finds data assets as JSON files in the asset
 * folder. Registering a path again replaces its template. File errors are turned into DataError,
 * so that Load has one type to catch.
 */
#include "engine/assets/Resources.h"

#include "engine/base/PerRun.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "engine/tween/Tween.h"

#include <map>

namespace Engine::Resources {
namespace {

// A type of its own, as PerRun is asked by type. The transparent comparison lets a string_view be
// looked up without a copy.
struct Templates : std::map<std::string, Template, std::less<>> {};

} // namespace

void RegisterTemplate(std::string path, Builder build) {
    // Must come before `path` is moved. "a/b/Star" gives "Star"; without a slash, npos + 1 wraps
    // to 0 and the whole path is the name.
    std::string name = path.substr(path.rfind('/') + 1);
    PerRun<Templates>().insert_or_assign(std::move(path), Template(std::move(name), std::move(build)));
}

Template LoadTemplate(std::string_view path) {
    const Templates& templates = PerRun<Templates>();
    const auto found = templates.find(path);
    return found == templates.end() ? Template() : found->second;
}

void LoadTemplateAsync(std::string path, const Object& owner, std::function<void(Template)> done) {
    // Even with no delay, the lookup waits until the call fires, so a template registered in
    // between is found.
    Tweens::DelayedCall(owner, 0, [path = std::move(path), done = std::move(done)] {
        done(LoadTemplate(path));
    }).SetRealTime();
}

std::filesystem::path DataFile(std::string_view path) {
    return Application::AssetFolder() / (std::string(path) + ".json");
}

std::optional<JsonField> LoadJson(std::string_view path) {
    const std::filesystem::path file = DataFile(path);
    try {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) return std::nullopt;
        return JsonField::Parse(*text, file.string());
    } catch (const std::system_error& error) {
        throw DataError(error.what());
    }
}

} // namespace Engine::Resources
