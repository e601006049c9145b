/*
 * Loads SVG documents as sprites and rewrites their root element to suit the pixel size asked for.
 * Loading goes through a map kept by path, then checks the file and hands its text to the parser
 * of the size. Attributes are found by plain text search, so they need a space before the name and
 * double quotes around the value.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/host/Application.h"
#include "engine/host/ImageFile.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

namespace Engine::Ui {
namespace {

struct LoadedSprites {
    std::map<std::string, Sprite> byPath;
};

/// An attribute of the root element; empty when it has none.
std::string_view RootAttribute(std::string_view svg, const std::string& name) {
    const std::string opening = " " + name + "=\"";
    const std::size_t root = svg.find("<svg");
    const std::size_t at = svg.find(opening, root);
    // A missing attribute gives npos, which is never below the position of '>', so this one test
    // covers it as well as a match in a later element.
    if (at >= svg.find('>', root)) return {};
    svg.remove_prefix(at + opening.size());
    return svg.substr(0, svg.find('"'));
}

float RootNumber(std::string_view svg, const std::string& name) {
    const std::string_view text = RootAttribute(svg, name);
    float value = 0;
    // Reading stops at the first character that is not part of the number, so "64px" gives 64.
    // Text without a number leaves 0, which counts as no size.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

Sprite Sprite::Load(const std::string& path) {
    // The empty entry goes in before the file is read, so a failed load is remembered too: its
    // error is logged once, and later calls get the empty sprite.
    const auto [entry, isNew] = PerRun<LoadedSprites>().byPath.try_emplace(path);
    if (!isNew) return entry->second;

    const std::filesystem::path file = Application::AssetFolder() / (path + ".svg");
    const std::optional<std::string> svg = Files::Read(file);
    if (!svg) {
        Log::Error("The picture " + file.string() + " is missing");
    } else if (!ImageFile::IsWholeSvg(*svg)) {
        Log::Error("The picture " + file.string() + " is cut short");
    } else {
        entry->second = FromSvg(*svg);
        if (!entry->second) Log::Error("The picture " + file.string() + " has no size");
    }
    return entry->second;
}

Sprite Sprite::FromSvg(std::string svg, Vector2 border) {
    const Vector2 size{RootNumber(svg, "width"), RootNumber(svg, "height")};
    // Must come before the document is moved into the data below.
    const std::size_t hash = std::hash<std::string>()(svg);
    Sprite sprite;
    if (size.x > 0 && size.y > 0)
        sprite.data = std::make_shared<Data>(Data{std::move(svg), size, border, hash});
    return sprite;
}

std::string Sprite::SvgAt(int width, int height) const {
    const std::string_view svg = data->svg;
    std::string viewBox(RootAttribute(svg, "viewBox"));
    // Without a view box the drawing would keep its old scale when the width and height change.
    if (viewBox.empty()) viewBox = fmt::format("0 0 {} {}", Size().x, Size().y);
    // Replaces the opening tag of the root, keeping only its view box, and appends all that
    // follows it. A 64 by 32 picture asked for at 128 by 128 is stretched twofold across and
    // fourfold upwards.
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">{})", width,
                       height, viewBox, svg.substr(svg.find('>', svg.find("<svg")) + 1));
}

} // namespace Engine::Ui
