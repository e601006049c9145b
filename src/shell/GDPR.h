#pragma once

#include "core/Zor.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Zor {

/// The consent step of a start scene, which goes on to the home scene by itself. Its answer is a
/// plain preference, apart from the one that the ad layer keeps in the player's record.
class GDPR : public Component {
public:
    /// Makes `node`, a full-screen rectangle, the step with its popup.
    static void Build(Node& node);

    Ref<Ui::Button> btnY;
    Ref<Ui::Button> btnN;
    Ref<Node> popUp;
    /// Optional: activated just before the next scene loads.
    Ref<Node> nextPreload;

    /// Raised when an answer is given.
    static Signal<>& onConsentCallback();
    /// Stores consent unless the player's answer is stored, so it is always true. A stored refusal
    /// is kept: nothing else in the step asks the player.
    static bool HasConsent();
    static bool Consent();
    static void SetConsent(bool accepted);

    void OnClickYes() { OnClick(true); }
    void OnClickNo() { OnClick(false); }
    void OnClick(bool acceptConsent);
    void NextPreload();
    void LoadNextScene();

private:
    void Awake() override;
    void Start() override;
};

/// Turns the ad layer's own log on or off.
void SetAdLogEnable(bool enable);

} // namespace Zor
