/*
 * Reads and writes the level assets, and runs the engine around LevelTool for one level. The
 * constructor moves the level table into GameData's instance, and SaveAsset writes it out from
 * there, so a command's changes stay in memory until that call. Everything the engine stores as
 * its data goes to a temporary folder that lives as long as the Workshop.
 */
#include "levels/Workshop.h"

#include "engine/host/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "game/LevelScene.h"
#include "game/cars/CarCtrl.h"
#include "game/data/GameData.h"
#include "game/data/Geometry.h"
#include "levels/LevelText.h"
#include "widgets/Controls.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Tovrin::Parkora::Levels {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLevelAsset = "GameData/LevelData.json";

template <class T>
T ReadFile(const fs::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error("There is no file " + file.string());
    return JsonField::Parse(*text, file.string()).As<T>();
}

} // namespace

LevelData ReadLevels(const fs::path& assets) {
    return ReadFile<LevelData>(assets / kLevelAsset);
}

TutorialData ReadTutorials(const fs::path& assets) {
    return ReadFile<TutorialData>(assets / "GameData/TutorialData.json");
}

LevelInfo ReadDraft(const fs::path& file) {
    LevelInfo draft = ReadFile<LevelInfo>(file);
    // In the scene, a tunnel with another's id would take that one's place, and lose its own.
    for (int id = 1; id <= std::ssize(draft.tunnelDatas); ++id)
        if (draft.tunnelDatas[id - 1].obstacleID != id)
            throw DataError(fmt::format("{}: tunnel {} must have the obstacleID {}", file.string(), id, id));
    return draft;
}

void RequireLevel(const LevelData& levels, int level) {
    if (level < 1 || level > levels.MaxLevel())
        throw std::runtime_error(
            fmt::format("There is no level {}: the last is {}", level, levels.MaxLevel()));
}

Workshop::ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the X's in place, so `name` must be a writable buffer and holds the real
    // path afterwards.
    std::string name = fs::temp_directory_path() / "parkora-levels-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

Workshop::ScratchFolder::~ScratchFolder() {
    // The overload with an error code does not throw for a file that cannot be removed, which
    // matters in a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

Workshop::Workshop(const fs::path& assets, int level, std::uint64_t seed, bool isNew)
    : runtime({.dataFolder = scratch.path, .assetFolder = assets, .seed = seed, .isEditor = true}) {
    LevelData levels = ReadLevels(assets);
    if (isNew) {
        levels.data.emplace_back();
        // The empty level is already appended here, so with 20 levels on disk MaxLevel() is 21,
        // and that is the number to ask for.
        if (level != levels.MaxLevel())
            throw std::runtime_error(fmt::format("A new level must be level {}", levels.MaxLevel()));
    }
    RequireLevel(levels, level);
    if (!GameData::Instance()) throw std::runtime_error("The game's data cannot be read");
    // The table is handed over before the scene starts, so that the tool finds the new level in
    // it.
    GameData::Instance()->LevelData = std::move(levels);

    RegisterWidgetResources();
    RegisterGameResources();
    Scenes::Register("LevelTool", LevelTool::BuildScene);
    runtime.Start(0);
    // The tool is part of the scene, so it can be reached only after Start.
    Tool().levelGen = level;
}

void Workshop::SavePicture(const fs::path& file) {
    const Vector3 scale = Geometry::CarParkScale(Tool().levelGen);
    for (CarCtrl* car : Scenes::FindAll<CarCtrl>()) {
        Node& node = car->Owner();
        // The scaling multiplies what is there, so a second call would scale the cars twice.
        node.SetPosition(node.Position() * scale);
        node.SetLocalScale(node.LocalScale() * scale);
        node.SetActive(!car->IsHideInTunnel() || car->SortInTunnel() <= 1);
    }
    // The slots are made in the first frame.
    runtime.Frame(0);
    ImageFile::SavePng(Renderer::Screenshot(), file);
}

void Workshop::SaveAsset() const {
    const std::string text = ToText(GameData::Instance()->LevelData);
    // A number that is not finite would be written as something that the game cannot read.
    JsonField::Parse(text, "The changed level").As<LevelData>();
    Files::WriteAtomically(Runtime::Options().assetFolder / kLevelAsset, text);
}

} // namespace Tovrin::Parkora::Levels
