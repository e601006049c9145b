/*
 * Opens the privacy options form from a button and, when the form reports back without an error,
 * stores the new consent if it had been asked for before.
 */
#include "ads/admob/ModifyConsentButton.h"

#include "engine/ui/Button.h"
#include "player/UserData.h"
#include "services/AdMob.h"

namespace Zor::Api::Ads {

using Services::UserMessaging;

void ModifyConsentButton::Start() {
    Owner().GetOrAdd<Ui::Button>().onClick.Connect(*this, [this] { OnClick(); });
    Owner().SetActive(Services::Get<UserMessaging>().IsPrivacyOptionsRequired());
}

void ModifyConsentButton::OnClick() {
    // The form answers later, when the button may be gone. The callback therefore holds a Ref that
    // it tests, and does not capture this.
    Services::Get<UserMessaging>().ShowPrivacyOptionsForm(
        [button = Ref<Ui::Button>(Owner().GetOrAdd<Ui::Button>())](const auto& error) {
            UserMessaging& consent = Services::Get<UserMessaging>();
            // ironSource starts from the stored answer, which must not outlive a change of mind.
            if (!error && UserData::GDPRConsentRequested())
                UserData::SetGDPRConsentStatus(consent.CanRequestAds());
            if (button) button->interactable = consent.IsPrivacyOptionsRequired();
        });
}

} // namespace Zor::Api::Ads
