#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace Engine {

class DrawList;

/// Something in the world that the camera shows while it is enabled and its node is active.
class Drawable : public Component {
public:
    /// Those that show now, in the order in which they were enabled.
    static std::span<Drawable* const> Shown();

    /// Among blended things, a higher order is drawn later, and so on top.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    virtual void AddTo(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder = 0;
};

} // namespace Engine
