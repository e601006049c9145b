#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::Ui {

/// Fills its rectangle with a sprite, or with its colour when it has none.
class Image : public Graphic {
public:
    enum class Fill {
        FromLeft,   ///< Cut off at the right.
        FromBottom, ///< Cut off at the top.
        Growing,    ///< Drawn whole in the left share of the rectangle, so a sliced end stays round.
    };

    Sprite sprite;
    /// Drawn in place of `sprite` unless it is empty.
    Sprite overrideSprite;
    /// Whether a sprite without a border keeps its shape, centred in the rectangle.
    bool preserveAspect = true;
    bool greyScale = false;

    Fill fill = Fill::FromLeft;
    /// The share that is drawn, from 0 to 1.
    float fillAmount = 1;

    void Paint(Painter& painter) override;

private:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Image>(*this); }
};

/// A new child of `parent` that shows `sprite`. It catches no taps.
Image& AddImage(Node& parent, std::string name, const Placement& placement, Sprite sprite,
                Color color = kWhite);

/// A new child that covers `parent` with `color` and catches every tap.
Image& AddBlocker(Node& parent, std::string name, Color color);

} // namespace Engine::Ui
