/*
 * Both components wire the click of the button on their own node to the ad manager's debugger, and
 * differ in which switches keep them: one checks in Awake, the other leaves it to its base.
 */
#include "debug/AdsDebuggerButton.h"

#include "ads/AdsManager.h"
#include "engine/ui/Button.h"

namespace Zor::Api::Ads {
namespace {

void OpenTestSuiteOnClick(Component& button) {
    AdsManager& manager = *AdsManager::Instance();
    button.Owner().Get<Ui::Button>()->onClick.Connect(manager, [&manager] { manager.ShowDebugger(); });
}

} // namespace

void AdsDebuggerButton::Awake() {
    KeepOnlyIf(ZorConfig::CheatEnable() || ZorConfig::LogEnable(), *this);
}

void AdsDebuggerButton::Start() {
    OpenTestSuiteOnClick(*this);
}

void AdsTestSuiteButton::OnStart() {
    OpenTestSuiteOnClick(*this);
}

} // namespace Zor::Api::Ads
