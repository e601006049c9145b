#pragma once

#include "engine/host/Runtime.h"
#include "game/data/Tables.h"
#include "levels/LevelTool.h"

/// The level assets on disk, and the stand-in for an editor. Every failure throws, with words for the user.
namespace Tovrin::Parkora::Levels {

/// Unlike the game, which carries on without a malformed table, these refuse it.
LevelData ReadLevels(const std::filesystem::path& assets);
TutorialData ReadTutorials(const std::filesystem::path& assets);

/// Reads one level from a designer's file.
LevelInfo ReadDraft(const std::filesystem::path& file);

void RequireLevel(const LevelData& levels, int level);

/// A headless run of the engine with the authoring scene, open on one level.
class Workshop {
public:
    /// With `isNew`, `level` must be the one after the last, and starts empty.
    Workshop(const std::filesystem::path& assets, int level, std::uint64_t seed, bool isNew = false);

    LevelTool& Tool() const { return *LevelTool::Instance(); }

    /// Saves a PNG of what `GenLevel` built, scaled and with its tunnel lines hidden as in the game.
    /// The scene is not fit for `SaveData` afterwards.
    void SavePicture(const std::filesystem::path& file);

    /// Replaces the level asset, wholly or not at all.
    void SaveAsset() const;

private:
    /// Keeps the run away from the player's own progress.
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();
        ScratchFolder(const ScratchFolder&) = delete;
        ScratchFolder& operator=(const ScratchFolder&) = delete;

        std::filesystem::path path;
    };

    ScratchFolder scratch;
    Runtime runtime;
};

} // namespace Tovrin::Parkora::Levels
