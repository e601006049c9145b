/*
 * Turns the moments of an ad's life, from loading to display, completion or failure, into events,
 * and keeps a lasting count of displays for three formats. The public methods pick names from the
 * catalogue and hand them to a few shared helpers, which decide the route and the parameters of
 * each name. Names for attribution take the AppsFlyer route, which in LogEvent ends at the custom
 * service alone, while the plain and studio names take the default route. Revenue goes another
 * way: LogAdImpression calls the services directly.
 */
#include "analytics/Tracking.h"

#include "analytics/TrackingEvent.h"
#include "analytics/ZorAdjustAnalytics.h"
#include "analytics/ZorByteBrewAnalytics.h"
#include "analytics/ZorFirebaseAnalytic.h"
#include "engine/storage/Prefs.h"

namespace Zor {
namespace {

using namespace Api::Analytics;
using Text = Tracking::Text;
using enum Tracking::Service;

constexpr const char* kPlacement = "placement";
constexpr const char* kErrorMessage = "errormsg";
constexpr const char* kAdPlatform = "ad_platform";

// These keys hold the stored counts. Renaming one would start its count afresh on devices that
// already have a value.
constexpr std::string_view kInterCountKey = "AdInterShowCount";
constexpr std::string_view kRewardedVideoCountKey = "AdRewardedVideoShowCount";
constexpr std::string_view kRewardedInterCountKey = "AdRewardedInterShowCount";

// Up to this display, each one also gets an event with its number in the name.
constexpr int kLastNumberedDisplay = 20;
constexpr double kMicrosPerUnit = 1'000'000;

/// Each step of the funnel is reported under three names: for attribution, plain, and the studio's.
struct Step {
    // The three members are references, so the strings must outlive the step. The methods below
    // pass fields of the catalogue that EventName returned, and the helpers use the step only
    // during the call.
    Text attribution;
    Text plain;
    Text studio;
};

/// The further names of a format whose displays are counted.
struct CountedFormat {
    std::string_view countKey;
    // The number and "_times" follow it, so the third interstitial is
    // "af_inters_displayed_3_times".
    const char* numberedPrefix;
    // The placement is appended to this one to form a single event name.
    Text showPrefix;
    Text lastPlacement;
    Text total;
    // Empty for a format that reports no display to Adjust. It is a copy, since an optional cannot
    // hold a reference.
    std::optional<std::string> adjustToken;
};

// Nothing has been placed on screen yet, so none of the three events has parameters.
void LogAvailable(Tracking& tracking, const Step& step) {
    tracking.LogEvent(step.attribution, std::nullopt, AppsFlyer);
    tracking.LogEvent(step.plain);
    tracking.LogEvent(step.studio);
}

void LogAtPlacement(Tracking& tracking, Text plain, Text studio, Text placement) {
    tracking.LogEvent(plain, kPlacement, placement);
    tracking.LogEvent(studio, kPlacement, placement);
}

// Used for the checks before a display. The attribution event goes without the placement; the
// other two carry it.
void LogGatePassed(Tracking& tracking, const Step& step, Text placement) {
    tracking.LogEvent(step.attribution, std::nullopt, AppsFlyer);
    LogAtPlacement(tracking, step.plain, step.studio, placement);
}

// Differs from LogGatePassed only in that the attribution event carries the placement too.
void LogCompleted(Tracking& tracking, const Step& step, Text placement) {
    tracking.LogEvent(step.attribution, kPlacement, placement, AppsFlyer);
    LogAtPlacement(tracking, step.plain, step.studio, placement);
}

void LogShown(Tracking& tracking, const Step& step, Text placement, Mediation mediation) {
    // One set serves both names, so the two events agree in placement and platform.
    const ParameterBuilder set =
        ParameterBuilder::Create(kPlacement, placement).Add(kAdPlatform, ToString(mediation));
    tracking.LogEvent(step.plain, set);
    tracking.LogEvent(step.studio, set);
}

// For formats whose displays are not counted: app open, native, MRec and banner. LogCountedDisplay
// does the same work for the others and adds the numbers, the Adjust token and the user
// properties.
void LogDisplayed(Tracking& tracking, const Step& step, Text placement, Mediation mediation) {
    tracking.LogEvent(step.attribution, std::nullopt, AppsFlyer);
    LogShown(tracking, step, placement, mediation);
}

void LogCountedDisplay(Tracking& tracking, const Step& step, const CountedFormat& format, Text placement,
                       Mediation mediation) {
    // The sum is made unsigned because signed overflow would be undefined; past 2147483647 the
    // count wraps to a negative number. A stored 4 becomes 5.
    const int count = int(unsigned(Prefs::GetInt(format.countKey)) + 1);
    // Stored before anything is sent, so InterShowCount already includes this display when
    // LogAdInterClosed asks for it.
    Prefs::SetInt(format.countKey, count);
    // The 20th display still sends a numbered event and the 21st does not. The number is part of
    // the name, while the placement travels as a parameter.
    if (count <= kLastNumberedDisplay)
        tracking.LogEvent(format.numberedPrefix + std::to_string(count) + "_times", kPlacement, placement,
                          AppsFlyer);
    if (format.adjustToken) tracking.LogAdjust(*format.adjustToken);
    tracking.LogEvent(step.attribution, kPlacement, placement, AppsFlyer);
    // The limit on names applies to prefix and placement together: a prefix of 15 characters
    // leaves room for a placement of 24, and one more makes LogEvent drop the event with an error
    // line.
    tracking.LogEvent(format.showPrefix + placement, std::nullopt, Firebase);
    LogShown(tracking, step, placement, mediation);
    // SetUserProperty ignores an empty value, so a display without a placement leaves the last
    // known one standing, both for this format and for the property shared by all counted formats.
    tracking.SetUserProperty(format.lastPlacement, placement);
    tracking.SetUserProperty(tracking.EventName().last_placement, placement);
    // Sends the running total, not an increment, so a repeated or lost update does not distort
    // later ones.
    tracking.SetUserProperty(format.total, std::to_string(count));
}

// App open ads are called "Open" in the "ads_" names; other formats keep the text of ToString.
std::string FailureWord(AdSlotFormat adType) {
    return adType == AdSlotFormat::AOA ? "Open" : ToString(adType);
}

} // namespace

void Tracking::LogAdAOAAvailable() {
    const TrackingEvent& e = EventName();
    LogAvailable(*this, {e.af_aoa_api_called, e.ad_aoa_loaded, e.zor_ad_aoa_loaded});
}

void Tracking::LogAdAOADisplayed(Text placement, Mediation mediation) {
    const TrackingEvent& e = EventName();
    LogDisplayed(*this, {e.af_aoa_displayed, e.ad_aoa_show, e.zor_ad_aoa_show}, placement, mediation);
}

void Tracking::LogAdNativeAvailable() {
    const TrackingEvent& e = EventName();
    LogAvailable(*this, {e.af_native_api_called, e.ad_native_loaded, e.zor_ad_native_loaded});
}

void Tracking::LogAdNativeDisplayed(Text placement) {
    const TrackingEvent& e = EventName();
    // The method takes no mediation, so native displays are always reported as AdMob.
    LogDisplayed(*this, {e.af_native_displayed, e.ad_native_show, e.zor_ad_native_show}, placement,
                 Mediation::admob);
}

void Tracking::LogAdMRecDisplayed(Text placement, Mediation mediation) {
    const TrackingEvent& e = EventName();
    LogDisplayed(*this, {e.af_mrec_displayed, e.ad_mrec_show, e.zor_ad_mrec_show}, placement, mediation);
}

void Tracking::LogAdBannerDisplayed(Text placement, Mediation mediation) {
    const TrackingEvent& e = EventName();
    LogDisplayed(*this, {e.af_banner_displayed, e.ad_banner_show, e.zor_ad_banner_show}, placement,
                 mediation);
}

void Tracking::LogAdInterEligible(Text placement) {
    const TrackingEvent& e = EventName();
    // Adjust gets its aj_inters_show token at this step. The display itself sends a different one,
    // aj_inters_displayed, from LogCountedDisplay.
    LogAdjust(e.aj_inters_show);
    LogGatePassed(*this, {e.af_inters_ad_eligible, e.ad_inter_eligible, e.zor_ad_inter_eligible}, placement);
}

void Tracking::LogAdInterPassedCappingTime(Text placement) {
    const TrackingEvent& e = EventName();
    LogGatePassed(
        *this,
        {e.af_inters_passed_capping_time, e.ad_inter_passed_capping_time, e.zor_ad_inter_passed_capping_time},
        placement);
}

void Tracking::LogAdInterAvailable() {
    const TrackingEvent& e = EventName();
    LogAvailable(*this, {e.af_inters_api_called, e.ad_inter_loaded, e.zor_ad_inter_loaded});
}

void Tracking::LogAdInterDisplayed(Text placement, Mediation mediation) {
    const TrackingEvent& e = EventName();
    // The braces follow the order of CountedFormat's fields. Several neighbours are plain strings,
    // so two swapped names would still compile and be sent under the wrong meaning.
    LogCountedDisplay(*this, {e.af_inters_displayed, e.ad_inter_show, e.zor_ad_inter_show},
                      {kInterCountKey, "af_inters_displayed_", e.ad_inter_show_x, e.last_placement_inter,
                       e.total_interstitial_ads, e.aj_inters_displayed},
                      placement, mediation);
}

void Tracking::LogAdInterClicked(Text placement) {
    const TrackingEvent& e = EventName();
    LogAtPlacement(*this, e.ad_inter_click, e.zor_ad_inter_click, placement);
}

void Tracking::LogAdInterClosed(Text placement) {
    // The count is 1 from the first display until the second, so this marks the closing of the
    // first interstitial ever shown. It relies on LogAdInterDisplayed having run before the close.
    if (InterShowCount() == 1) LogEvent("ftue_inter_close", kPlacement, placement);
    LogEvent(EventName().ad_inter_close, kPlacement, placement);
}

void Tracking::LogAdRewardVideoEligible(Text placement) {
    const TrackingEvent& e = EventName();
    // As with interstitials, the token for eligibility differs from the one sent at display.
    LogAdjust(e.aj_rewarded_show);
    LogGatePassed(*this, {e.af_rewarded_ad_eligible, e.ad_reward_eligible, e.zor_ad_reward_eligible},
                  placement);
}

void Tracking::LogAdRewardVideoAvailable() {
    const TrackingEvent& e = EventName();
    LogAvailable(*this, {e.af_rewarded_api_called, e.ad_reward_loaded, e.zor_ad_reward_loaded});
}

void Tracking::LogAdRewardVideoDisplayed(Text placement, Mediation mediation) {
    const TrackingEvent& e = EventName();
    LogCountedDisplay(*this, {e.af_rewarded_displayed, e.ad_reward_show, e.zor_ad_reward_show},
                      {kRewardedVideoCountKey, "af_rewarded_displayed_", e.ad_reward_show_x,
                       e.last_placement_rewarded_video, e.total_rewarded_video_ads, e.aj_rewarded_displayed},
                      placement, mediation);
}

void Tracking::LogAdRewardVideoCompleted(Text placement) {
    const TrackingEvent& e = EventName();
    LogCompleted(*this, {e.af_rewarded_completed, e.ad_reward_completed, e.zor_ad_reward_completed},
                 placement);
}

void Tracking::LogAdRewardInterEligible(Text placement) {
    const TrackingEvent& e = EventName();
    // Unlike the other two counted formats, this one sends Adjust nothing, here or at display.
    LogGatePassed(
        *this, {e.af_rewarded_inter_ad_eligible, e.ad_reward_inter_eligible, e.zor_ad_reward_inter_eligible},
        placement);
}

void Tracking::LogAdRewardInterAvailable() {
    const TrackingEvent& e = EventName();
    LogAvailable(*this,
                 {e.af_rewarded_inter_api_called, e.ad_reward_inter_loaded, e.zor_ad_reward_inter_loaded});
}

void Tracking::LogAdRewardInterDisplayed(Text placement, Mediation mediation) {
    const TrackingEvent& e = EventName();
    // The closing nullopt is the missing Adjust token; LogCountedDisplay then skips that call and
    // does the rest.
    LogCountedDisplay(*this,
                      {e.af_rewarded_inter_displayed, e.ad_reward_inter_show, e.zor_ad_reward_inter_show},
                      {kRewardedInterCountKey, "af_rewarded_inter_displayed_", e.ad_reward_inter_show_x,
                       e.last_placement_rewarded_inter, e.total_rewarded_inter_ads, std::nullopt},
                      placement, mediation);
}

void Tracking::LogAdRewardInterCompleted(Text placement) {
    const TrackingEvent& e = EventName();
    LogCompleted(
        *this, {e.af_rewarded_inter_completed, e.ad_reward_inter_completed, e.zor_ad_reward_inter_completed},
        placement);
}

void Tracking::LogAdFailedToLoad(AdSlotFormat adType, Text err) {
    std::string attribution;
    // Only these two formats have a load failure name in the catalogue.
    if (adType == AdSlotFormat::Inter) attribution = EventName().af_inters_load_fail;
    if (adType == AdSlotFormat::Reward) attribution = EventName().af_rewarded_load_fail;
    // Covers the remaining formats, and also a catalogue entry that was left empty, which LogEvent
    // would otherwise drop.
    if (attribution.empty()) attribution = "af_" + LowerName(adType) + "_api_failed";
    LogEvent(attribution, kErrorMessage, err, AppsFlyer);
    // An app open ad gives "ads_Open_fail" here.
    LogEvent("ads_" + FailureWord(adType) + "_fail", kErrorMessage, err);
    LogEvent("zor_ad_" + LowerName(adType) + "_load_fail", kErrorMessage, err);
}

void Tracking::LogAdFailedToShow(AdSlotFormat adType, Text placement, Text err) {
    // Built once, so the three events describe the failure with the same placement and message.
    const ParameterBuilder set = ParameterBuilder::Create(kPlacement, placement).Add(kErrorMessage, err);
    LogEvent("af_" + LowerName(adType) + "_display_failed", set, AppsFlyer);
    LogEvent("zor_ad_" + LowerName(adType) + "_show_fail", set);
    LogEvent("ads_" + FailureWord(adType) + "_show_fail", set);
}

// Calls each service itself instead of using LogEvent, because they need different forms of the
// same impression. The name check and the log line of LogEvent therefore do not apply, and the
// custom service has to be called explicitly.
void Tracking::LogAdImpression(Mediation mediation, const OptionalText& adNetwork,
                               const OptionalText& adUnitName, AdSlotFormat adType, Text currency,
                               double revenue, Text, Text, const OptionalText& placement,
                               std::optional<double>) {
    // AdMob's 2500 becomes 0.0025, while 0.0025 from another mediation stays as it is. Every call
    // below uses this amount, so the division must happen once, here.
    const double amount = mediation == Mediation::admob ? revenue / kMicrosPerUnit : revenue;
    // The amount appears as both "value" and "rev", and an empty currency is entered as USD.
    const ParameterBuilder set = ParameterBuilder::Create(kAdPlatform, ToString(mediation))
                                     .Add(kPlacement, placement)
                                     .Add("ad_source", adNetwork)
                                     .Add("ad_unit_name", adUnitName)
                                     .Add("ad_format", UpperName(adType))
                                     .Add("currency", currency.empty() ? "USD" : currency)
                                     .Add("value", amount)
                                     .Add("rev", amount);
    // The revenue calls take plain text, so an absent unit name is passed to them as an empty one,
    // whereas the set leaves it out.
    const std::string unit = adUnitName.value_or("");
    ZorFirebaseAnalytic::Instance()->LogAdImpression(set);
    ZorFirebaseAnalytic::Instance()->LogEvent("zor_ad_impression", set);
    ZorByteBrewAnalytics::Instance()->LogAdRevenue(ToString(adType), ToString(mediation), unit, amount);
    ZorByteBrewAnalytics::Instance()->LogEvent("zor_ad_impression", set);
    LogAdjustAdImpression(LowerName(adType), mediation, adNetwork.value_or(""), unit, amount, currency);
    // The custom service knows this event without the "zor_" prefix.
    LogCustomService("ad_impression", set);
}

void Tracking::LogAdjustAdImpression(Text adType, Mediation adMediation, Text adNetwork, Text adUnitName,
                                     double revenue, Text currency) {
    // Takes the revenue as final: an amount in millionths must be converted before the call, as
    // LogAdImpression does.
    ZorAdjustAnalytics::Instance()->LogAdRevenue(adType, GetAdMediation(adMediation), adNetwork, adUnitName,
                                                 revenue, currency);
}

Tracking::OptionalText Tracking::GetAdMediation(Mediation mediation) {
    // Without a default label, a compiler can warn when a new mediation is not handled. Any value
    // not listed falls through to the empty result.
    switch (mediation) {
    case Mediation::admob: return ZorAdjustAnalytics::AdAdmobMediation;
    case Mediation::ironSource: return ZorAdjustAnalytics::AdIronSourceMediation;
    case Mediation::appLovin: return ZorAdjustAnalytics::AdMaxMediation;
    }
    return std::nullopt;
}

// Reads what LogCountedDisplay last stored, so the number carries over from earlier runs.
int Tracking::InterShowCount() {
    return Prefs::GetInt(kInterCountKey);
}

int Tracking::RewardedVideoShowCount() {
    return Prefs::GetInt(kRewardedVideoCountKey);
}

int Tracking::RewardedInterShowCount() {
    return Prefs::GetInt(kRewardedInterCountKey);
}

} // namespace Zor
