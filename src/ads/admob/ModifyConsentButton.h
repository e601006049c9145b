#pragma once

#include "core/Zor.h"
#include "engine/scene/Component.h"

namespace Zor::Api::Ads {

/// On a button: reopens the privacy options, and hides its node where none are required.
class ModifyConsentButton : public Component {
    void Start() override;
    void OnClick();
};

} // namespace Zor::Api::Ads
