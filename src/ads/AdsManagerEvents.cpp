/*
 * Turns the networks' events and the manager's own show calls into reports to `Tracking`.
 * `Subscribe` and the `Init` steps connect the event handlers, while the show calls run the
 * eligible and completed reports directly. Placements mostly come from the `current...` fields
 * that the last show call set. Some handlers also steer later ads: they stamp the time of a show,
 * flag a click, or prompt AdMob after a failed load.
 */
#include "ads/AdsManager.h"

#include "ads/admob/AdmobMediation.h"
#include "analytics/Tracking.h"

namespace Zor {
namespace {

using namespace Api::Ads;
using enum AdSlotFormat;

Tracking& Track() {
    return *Tracking::Instance();
}

} // namespace

// Fixed values stand in for the network and the country. As an example of the unit, 2,500 micros
// are 0.0025 of `currencyCode`.
void AdsManager::OnAdPaid(const Services::AdMob::AdValue& adValue, AdSlotFormat format,
                          const std::optional<std::string>& placement) {
    // AdMob's revenue is in micros; the report divides it.
    Track().LogAdImpression(Mediation::admob, "admob", LowerName(format), format, adValue.currencyCode,
                            double(adValue.micros), "", adValue.precision, placement);
}

void AdsManager::OnAdPaid(const Services::IronSource::AdInfo& adInfo, AdSlotFormat format,
                          const std::optional<std::string>& placement) {
    // This revenue is passed in whole dollars, not micros; a missing one is reported as 0.
    Track().LogAdImpression(Mediation::ironSource, adInfo.adNetwork, adInfo.instanceName, format, "USD",
                            adInfo.revenue.value_or(0), adInfo.country, adInfo.precision, placement,
                            adInfo.lifetimeRevenue);
}

// After a removal this repeats all of `SetRemovedAds`, so listeners of `OnAdRemoved` must bear
// being told more than once.
void AdsManager::OnBannerHeightChanged(Mediation mediation, float height) {
    // A banner that arrives after the removal goes again.
    if (IsRemovedAds()) SetRemovedAds();
    onBannerHeightChanged.Emit(mediation, height);
}

void AdsManager::OnBannerDisplayed(Mediation mediation) {
    Track().LogAdBannerDisplayed(currentBannerPlacement, mediation);
}

void AdsManager::OnMRecDisplayed(Mediation mediation) {
    Track().LogAdMRecDisplayed(currentMRecPlacement, mediation);
}

void AdsManager::OnAdClicked() {
    // A click tends to lead out of the app. The flag stays set until a resume check uses it up.
    SetPauseInsideApp(true);
}

void AdsManager::OnAdFailedToLoad(AdSlotFormat format, Text error) {
    Track().LogAdFailedToLoad(format, error);
}

void AdsManager::OnAdFailedToShow(AdSlotFormat format, Text error) {
    // A banner stays up while full-screen shows change `currentPlacement`, so it needs its own.
    Track().LogAdFailedToShow(format, format == Banner ? currentBannerPlacement : currentPlacement, error);
}

void AdsManager::OnAOAAvailable() {
    Track().LogAdAOAAvailable();
}

void AdsManager::OnAOADisplayed(Mediation mediation) {
    Track().LogAdAOADisplayed(currentPlacement, mediation);
}

void AdsManager::OnInterAvailable() {
    Track().LogAdInterAvailable();
}

void AdsManager::OnInterFailedToLoad(AdSlotFormat format, Text error) {
    OnAdFailedToLoad(format, error);
    // Called for its side effect; the result is dropped. The setting is tested first, so AdMob is
    // not asked for a format it does not use.
    if (AdmobSettings::OrOff().UseInterstitialAd()) AdmobMediation::Instance()->HasInterstitial();
}

void AdsManager::OnRewardVideoFailedToLoad(AdSlotFormat format, Text error) {
    OnAdFailedToLoad(format, error);
    if (AdmobSettings::OrOff().UseRewardedVideoAd()) AdmobMediation::Instance()->HasRewardVideo();
}

void AdsManager::OnRewardInterFailedToLoad(AdSlotFormat format, Text error) {
    OnAdFailedToLoad(format, error);
    if (AdmobSettings::OrOff().UseRewardedInterstitialAd())
        AdmobMediation::Instance()->HasRewardInterstitial();
}

void AdsManager::OnInterDisplayed(Mediation mediation) {
    Track().LogAdInterDisplayed(currentPlacement, mediation);
    // Starts the capping at display; the close in `ShowInterstitial` stamps it again.
    lastInterShowAtTime = float(Time::Now());
}

void AdsManager::OnInterClosed(Mediation) {
    Track().LogAdInterClosed(currentPlacement);
}

void AdsManager::OnInterClicked() {
    Track().LogAdInterClicked(currentPlacement);
}

void AdsManager::OnRewardVideoAvailable() {
    // Listeners in the game hear of the ad before it is reported.
    onRewardVideoAvailable.Emit();
    Track().LogAdRewardVideoAvailable();
}

void AdsManager::OnRewardVideoDisplayed(Mediation mediation) {
    // Feeds the after-reward capping of interstitials; `ShowRewarded` stamps again at the close.
    lastRewardShowAtTime = float(Time::Now());
    Track().LogAdRewardVideoDisplayed(currentPlacement, mediation);
}

void AdsManager::OnRewardInterAvailable() {
    onRewardInterAvailable.Emit();
    Track().LogAdRewardInterAvailable();
}

void AdsManager::OnRewardInterDisplayed(Mediation mediation) {
    lastRewardShowAtTime = float(Time::Now());
    Track().LogAdRewardInterDisplayed(currentPlacement, mediation);
}

void AdsManager::OnInterEligible() {
    Track().LogAdInterEligible(currentPlacement);
    // Covers the capping alone, not play count or level, and is reported for forced shows too.
    if (InterCappingReady()) Track().LogAdInterPassedCappingTime(currentPlacement);
}

void AdsManager::OnRewardVideoEligible() {
    Track().LogAdRewardVideoEligible(currentPlacement);
}

// Takes the placement copied when the show began, not `currentPlacement`.
void AdsManager::OnRewardVideoCompleted(Text placement) {
    Track().LogAdRewardVideoCompleted(placement);
}

void AdsManager::OnRewardInterEligible() {
    Track().LogAdRewardInterEligible(currentPlacement);
}

void AdsManager::OnRewardInterCompleted(Text placement) {
    Track().LogAdRewardInterCompleted(placement);
}

} // namespace Zor
