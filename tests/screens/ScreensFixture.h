#pragma once

#include "support/GameFixture.h"
#include "support/StandIns.h"

namespace Testing {

/// The whole game on small levels, whose cars stand in one row and are all free to leave.
///
/// Level 1 is a tutorial of two cars. Every later level has four cars of one colour and then two
/// of another, whose passengers head the queue: parking the first four loses it. Level 5 is hard,
/// and so carries a key.
/// Every level pays 45 coins, a revive costs 100, and each booster costs 300.
class ScreensFixture : public GameFixture {
public:
    static constexpr int kHardLevel = 5;
    static constexpr int kPlainLevel = 6;

    ScreensFixture();

    /// Starts in the game scene, and waits until cars can be tapped.
    void Play(int level = kPlainLevel);
    void WaitForLevel(int level);
    /// Closes any ad on the way.
    void WaitForHome();

    void TapCars(std::initializer_list<int> ids);
    /// These end with the revive screen, and with the win screen's buttons, in sight.
    void Lose();
    void Win();

    void WaitFor(std::string_view button);
    /// Waits for the button, and lets its entrance end first.
    void TapWhenReady(std::string_view button);
    /// Two taps that arrive in the same frame, and a third right after.
    void Hammer(std::string_view button);
    /// A finger goes down on each button, and they come up in one frame, in this order.
    void TapTogether(std::string_view first, std::string_view second);
    /// Taps a video button, and closes the ad after `seconds`; three earn the reward.
    void WatchVideo(std::string_view button, double seconds = 3.5);

    /// The screens, popups, clicks and level events that analytics has heard of, in order.
    static std::vector<std::string> Story();
};

} // namespace Testing
