#pragma once

#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

#include <filesystem>
#include <optional>

/// Templates and data assets by resource path. Main thread only.
namespace Engine::Resources {

/// Registers a template; the nodes made from it are named after the path's last part.
void RegisterTemplate(std::string path, Builder build);

/// The template at `path`; an empty one when there is none.
Template LoadTemplate(std::string_view path);

/// Hands the template (or an empty one) to `done` after the call has returned, unless `owner` is gone.
void LoadTemplateAsync(std::string path, const Object& owner, std::function<void(Template)> done);

/// The file that holds the data asset at `path`: "<assets>/<path>.json".
std::filesystem::path DataFile(std::string_view path);

/// The parsed data asset; nothing when it does not exist. Throws `DataError` when it is not JSON.
std::optional<JsonField> LoadJson(std::string_view path);

/// Reads the data asset at `path` into `target`. False when it does not exist or is malformed;
/// the latter logs an error that names the file and the field.
template <class T>
bool Load(std::string_view path, T& target) {
    try {
        const std::optional<JsonField> json = LoadJson(path);
        if (json) json->Require(target);
        return json.has_value();
    } catch (const DataError& error) {
        Log::Error(error.what());
        return false;
    }
}

} // namespace Engine::Resources
