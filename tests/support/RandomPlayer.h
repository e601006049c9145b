#pragma once

#include "support/GameFixture.h"

#include <random>

namespace Testing {

/// Plays the whole game through real input, fast and without a plan. It has a generator of its
/// own, so a seed repeats a run.
class RandomPlayer {
public:
    RandomPlayer(GameFixture& game, unsigned seed) : game(game), random(seed) {}

    /// The buttons that it leaves alone.
    std::vector<std::string> shunned;

    /// Taps a car, a button or anywhere, presses back, looks away, or waits.
    void Act();

    /// Plays the running level on with some sense, paying for revives. False if it is not won in the end.
    [[nodiscard]] bool PlayOnToAWin();

private:
    int Below(std::size_t limit) { return int(random() % limit); }
    void TapAnyCar();
    void TapAnyButton();
    /// Gets whatever covers the level out of the way. False when there is nothing.
    bool ClearTheWay();
    void TapSensibleCar();

    GameFixture& game;
    std::mt19937 random;
};

/// How many runs a random test makes: `usual`, a sample under the sanitizers, or as many as the
/// environment variable PARKORA_RUNS asks for.
int RandomRuns(int usual);

} // namespace Testing
