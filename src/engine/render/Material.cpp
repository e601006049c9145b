/*
 * Looks up shaders and material properties by exact name, and answers a miss with nothing, a log
 * entry or zero rather than an exception.
 */
#include "engine/render/Material.h"

#include "engine/base/Log.h"

namespace Engine {

std::optional<Shader> FindShader(std::string_view name) {
    constexpr std::pair<std::string_view, Shader> kNames[] = {
        {"Lit", Shader::Lit},   {"Unlit", Shader::Unlit}, {"Decal", Shader::Decal},
        {"Glow", Shader::Glow}, {"Fill", Shader::Fill},   {"Simple Toon/SToon Outline", Shader::Outline},
    };
    for (const auto& [known, shader] : kNames)
        if (known == name) return shader;
    return std::nullopt;
}

void Material::SetShader(std::string_view name) {
    if (const std::optional<Shader> found = FindShader(name))
        shader = *found;
    else
        Log::Error("There is no shader named '" + std::string(name) + "'");
}

Color Material::GetColor(std::string_view name) const {
    const auto found = properties.find(name);
    // `GetFloat` reads its value through here too, as `SetFloat` stores a number in all four
    // components.
    return found == properties.end() ? Color(0) : found->second;
}

} // namespace Engine
