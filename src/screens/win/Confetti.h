#pragma once

#include "engine/ui/Graphic.h"

namespace Tovrin::Parkora {

/// Coloured paper that is thrown up inside its rectangle whenever its node becomes active, and
/// then keeps drifting down. It is part of the UI, so it shows over a dimmed screen.
class Confetti : public Engine::Ui::Graphic {
public:
    void Paint(Engine::Ui::Painter& painter) override;

private:
    struct Scrap {
        Engine::Vector2 position;
        Engine::Vector2 velocity;
        Engine::Color color;
        float angle = 0;
        /// Radians a second.
        float spin = 0;
    };

    void OnEnable() override;
    void Update() override;

    std::vector<Scrap> scraps;
};

} // namespace Tovrin::Parkora
