#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace Engine {

enum class Shader : std::uint8_t {
    Lit,     ///< Soft light and a gloss.
    Unlit,   ///< Colours as they are.
    Decal,   ///< Unlit and blended; hides nothing. For shadows and marks on the ground.
    Glow,    ///< The same, but drawn after everything solid. For particles.
    Outline, ///< Lit, with a rim of "_OtlColor" that is "_OtlWidth" thousandths of the screen's height wide.
    Fill,    ///< Lit; only the share "_FillAmount" of the mesh's height shows, from the bottom up.
};

/// The shader called "Lit", "Unlit", "Decal", "Glow", "Fill" or "Simple Toon/SToon Outline".
std::optional<Shader> FindShader(std::string_view name);

/// How one part of a mesh looks: its vertex colours times `color` times the main texture. A colour
/// whose alpha is below 1 makes it transparent. It can be the target of a tween.
class Material : public Object {
public:
    static constexpr const char* kOutlineColor = "_OtlColor";
    static constexpr const char* kOutlineWidth = "_OtlWidth";
    static constexpr const char* kFillAmount = "_FillAmount";

    Material() = default;
    explicit Material(Color color, Shader shader = Shader::Lit) : color(color), shader(shader) {}

    /// An unknown name logs an error and changes nothing.
    void SetShader(std::string_view name);

    /// The shader's named properties; one that was never set reads as zero.
    float GetFloat(std::string_view name) const { return GetColor(name).x; }
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string name, float value) { SetColor(std::move(name), Color(value)); }
    void SetColor(std::string name, Color value) { properties[std::move(name)] = value; }

    Color color = kWhite;
    TexturePtr mainTexture;
    Shader shader = Shader::Lit;

private:
    std::map<std::string, Color, std::less<>> properties;
};

} // namespace Engine
