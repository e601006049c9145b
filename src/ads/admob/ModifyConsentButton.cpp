#include "ads/admob/ModifyConsentButton.h"

#include "engine/ui/Button.h"
#include "services/AdMob.h"

namespace Zor::Api::Ads {

using Services::UserMessaging;

void ModifyConsentButton::Start() {
    Owner().GetOrAdd<Ui::Button>().onClick.Connect(*this, [this] { OnClick(); });
    Owner().SetActive(Services::Get<UserMessaging>().IsPrivacyOptionsRequired());
}

void ModifyConsentButton::OnClick() {
    Services::Get<UserMessaging>().ShowPrivacyOptionsForm(WhileAlive([this](const auto&) {
        Owner().GetOrAdd<Ui::Button>().interactable =
            Services::Get<UserMessaging>().IsPrivacyOptionsRequired();
    }));
}

} // namespace Zor::Api::Ads
