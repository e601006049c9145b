/*
 * Translates level, ad, purchase and property events into Korvane messages, each built and sent
 * within the call, with no queue in between. The ad and purchase messages also carry the player's
 * current level, which is read from UserData because the caller doesn't pass it. Level starts and
 * custom events are not overridden and so do nothing.
 */
#include "analytics/KorvaneTrackingEvent.h"

#include "core/Zor.h"
#include "korvane/store/KDeviceInfoRepo.h"
#include "korvane/warehouse/Messages.h"
#include "player/UserData.h"

#include <fmt/core.h>

#include <cmath>

namespace Zor::Api::Analytics {
namespace {

using Korvane::AdType;

constexpr double kTicksPerSecond = 1e7;

std::optional<AdType> AdTypeOf(AdSlotFormat format) {
    switch (format) {
    case AdSlotFormat::AOA: return AdType::AppOpen;
    case AdSlotFormat::Banner: return AdType::Banner;
    case AdSlotFormat::Inter: return AdType::Interstitial;
    case AdSlotFormat::Reward: return AdType::Reward;
    default: return std::nullopt;
    }
}

} // namespace

void KorvaneTrackingEvent::OnBeforeSplashScreen() {
    Korvane::KorvaneMain::OnInitComplete().Subscribe([] { Log::Info("[KORVANE] SDK initialized."); });
}

std::string KorvaneTrackingEvent::UserId() {
    // Asks the SDK on first need and keeps the answer. While the id comes back empty, the next
    // call asks again.
    if (userId.empty()) userId = Korvane::KDeviceInfoRepo::Instance().DeviceId;
    return userId;
}

void KorvaneTrackingEvent::LogLevelEnd(int lv, bool win, bool retry, double durations) {
    using enum Korvane::LevelStatus;
    const auto status = retry ? (win ? ReplayPass : ReplayFail) : (win ? Pass : Fail);
    // Cuts the time toward zero to whole ticks of a ten-millionth of a second: 1.23456789 becomes
    // 12345678 ticks, which is 1.2345678.
    const Korvane::Duration span(std::trunc(durations * kTicksPerSecond) / kTicksPerSecond);
    Logs::Log(fmt::format("[Korvane.KLevelLog] lv={}, status={}, durationorigin={}, timelog={}", lv,
                          NameOf(status), durations, span.count()));
    if (!ZorConfig::IsEditor()) Korvane::KLevelLog(lv, "", status, span).Send();
}

void KorvaneTrackingEvent::LogAds(AdSlotFormat adFormat, const std::string& placement,
                                  const std::string& adPrecision, const std::string& adCountry, double adRev,
                                  const std::string& adNetwork, const std::string& adMediation,
                                  std::optional<double> adLtv) {
    const std::optional<AdType> type = AdTypeOf(adFormat);
    // Formats that AdTypeOf doesn't map, such as MRec and RewardInter, end here with an error line
    // and no message.
    if (!type) return Logs::LogError("[Korvane.KAdLog] No adType match with format=" + ToString(adFormat));

    const int level = UserData::CurrentLevel();
    Logs::Log(
        fmt::format("[Korvane.KAdLog] lv={}, adType={}, placement={}, adNetwork={}, mediation={}, adRev={}",
                    level, NameOf(*type), placement, adNetwork, adMediation, adRev));
    if (ZorConfig::IsEditor()) return;
    Korvane::KAdLog(*type, placement, adPrecision, adCountry, adRev, adNetwork, adMediation, level, adLtv)
        .Send();
}

void KorvaneTrackingEvent::LogIap(const std::string& productId, const std::string& localizePrice,
                                  const std::string& isoCurrencyCode, const std::string& placement,
                                  const std::string& /*transactionId*/) {
    if (productId.empty() || ZorConfig::IsEditor()) return;
    // The price goes over as text and not through a double, which can't hold 0.99 exactly. The
    // check above comes first, so nothing is parsed in the editor or without a product id.
    const Korvane::Decimal price(localizePrice);
    Korvane::KInAppLog(productId, price, isoCurrencyCode, placement, UserData::CurrentLevel()).Send();
}

void KorvaneTrackingEvent::LogUserProperty(const std::string& propertyName,
                                           const std::string& propertyValue) {
    Korvane::KPropertyLog(propertyName, propertyValue, 0).Send();
}

} // namespace Zor::Api::Analytics
