#pragma once

#include "debug/Debuger.h"

/// Buttons that open the network's test suite.
namespace Zor::Api::Ads {

/// It exists only with cheats or the full log on.
class AdsDebuggerButton : public Component {
    void Awake() override;
    void Start() override;
};

/// It exists only with cheats on.
class AdsTestSuiteButton : public Debuger {
    void OnStart() override;
};

} // namespace Zor::Api::Ads
