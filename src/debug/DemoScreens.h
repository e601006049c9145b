#pragma once

#include "widgets/HUD.h"

/// A few frames that show the widgets and the frame stack at work.
namespace Zor::Test {

class DemoMenuHUD : public HUD<DemoMenuHUD> {
    void OnStart() override {}
};

class HomePanel : public Frame {};

class DemoHomePanel : public Frame {
public:
    void GoIngame();
};

class DemoIngamePanel : public Frame {
public:
    void GoResult();
};

class DemoResultPanel : public Frame {
public:
    void ShowRankingPopup();
    void ShowOfferPopup() {}
};

class DemoRankingPopup : public Frame {};

/// Adds the demo HUD, with all its frames closed, over the rest of `canvas`.
void AddDemoHud(Node& canvas);

} // namespace Zor::Test
