#pragma once

#include "core/Zor.h"
#include "engine/scene/Node.h"

namespace Zor {

class BageCondition {
public:
    virtual ~BageCondition() = default;
    virtual bool CanShowBage() const = 0;
};

/// A pulsing badge. Whenever it becomes active it hides again unless its condition allows it.
class BageIcon : public Component {
public:
    std::shared_ptr<const BageCondition> condition;

    void CheckCondition();
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

private:
    void OnEnable() override { CheckCondition(); }
    std::unique_ptr<Component> Copy() const override { return std::make_unique<BageIcon>(*this); }
};

} // namespace Zor
