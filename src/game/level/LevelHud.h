#pragma once

#include "engine/scene/Scenes.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// What the puzzle asks of the in-game HUD, a component of which implements this. A level also
/// plays without one.
class LevelHud {
public:
    static LevelHud* Find() { return Scenes::Find<LevelHud>(); }

    /// Raises the top bar with `text`, until it is hidden.
    virtual void ShowCrossBar(const std::string& text) = 0;
    /// Raises it as a warning, which pulses and hides by itself.
    virtual void FlashCrossBar(const std::string& text) = 0;
    virtual void HideCrossBar() = 0;

    /// The middle of the key counter's icon, in screen pixels.
    virtual Vector2 KeyCounterPoint() const = 0;

protected:
    ~LevelHud() = default;
};

} // namespace Tovrin::Parkora
