/*
 * Generates the levels in parallel and writes the level, tutorial and reward tables as JSON into
 * the folder named on the command line. Writing starts once all levels are made, so an exception
 * from the generator leaves the old tables alone.
 */
#include "engine/storage/Files.h"
#include "generator/Campaign.h"
#include "generator/Generator.h"
#include "levels/LevelText.h"

#include <atomic>
#include <future>
#include <iostream>

namespace {

using namespace Tovrin::Parkora;
using namespace Levels;

std::vector<Generated> GenerateAll() {
    std::vector<Generated> made(kLevelCount);
    // The workers share this counter: whoever is free draws the next index, so each element of
    // `made` has one writer and needs no lock.
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (int index = next++; index < kLevelCount; index = next++)
                made[index] = Generate(index + 1);
        });
    // Passes on a worker's exception; the futures left over still wait in their destructors,
    // before `next` and `made` go.
    for (std::future<void>& worker : workers)
        worker.get();
    return made;
}

void WriteTables(const std::filesystem::path& folder) {
    LevelData levels;
    TutorialData tutorials;
    LevelDataView rewards;
    for (const Generated& made : GenerateAll()) {
        levels.data.push_back(made.info);
        rewards.levelViewInfos.push_back(made.reward);
        if (!made.tutorial.IsNull()) tutorials.data.push_back(made.tutorial);
    }
    Files::WriteAtomically(folder / "LevelData.json", ToText(levels));
    Files::WriteAtomically(folder / "TutorialData.json", ToText(tutorials));
    Files::WriteAtomically(folder / "LevelDataView.json", ToText(rewards));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: parkora-generate FOLDER\nWrites the level, tutorial and reward tables there.\n";
        return 2;
    }
    try {
        WriteTables(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
