/*
 * Reports the app's own moments: opening, loading, screens, tutorial steps, errors, purchases and
 * low memory, and keeps the stopwatch. Most methods build a parameter set and pass it to LogEvent,
 * which checks the name and chooses the services. Progress, exceptions and purchases call the
 * service adapters directly, since they use more than named events. During a first install, the
 * opening and loading steps send an additional "ftue_" event ahead of the usual ones.
 */
#include "analytics/Tracking.h"

#include "analytics/TrackingSettings.h"
#include "analytics/ZorAdjustAnalytics.h"
#include "analytics/ZorByteBrewAnalytics.h"
#include "analytics/ZorFirebaseAnalytic.h"
#include "engine/host/Application.h"
#include "player/UserData.h"
#include "services/Device.h"

#include <fmt/format.h>

namespace Zor {
namespace {

using namespace Api::Analytics;

// The start and the completion of a step must share this name, or ByteBrew could not pair them.
constexpr const char* kTutorial = "FTUE_Tut";

// The shift divides by 1048576 and drops the remainder, so 1572864 bytes give "1MB".
std::string Megabytes(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + "MB";
}

} // namespace

void Tracking::LogOpenApp(Text versionName, int versionCode) {
    const ParameterBuilder version =
        ParameterBuilder::Create("version_name", versionName).Add("version_code", versionCode);
    // The extra event does not replace the usual one, so "zor_open_app" counts first runs as well.
    if (UserData::FirstInstall()) LogEvent("ftue_open_app", version);
    LogEvent("zor_open_app", version);
    LogEvent(EventName().open_app);
}

void Tracking::LogLoadingStart() {
    if (UserData::FirstInstall()) LogEvent("ftue_loading_start");
    LogEvent("zor_loading_start");
    LogEvent(EventName().loading_start);
}

void Tracking::LogLoadingAsyncEnd(float durationSeconds, int percentage) {
    LogEvent("loading_async_complete",
             ParameterBuilder::Create("duration", durationSeconds).Add("fake_progress", percentage));
}

void Tracking::LogLoadingEnd(float durationSeconds) {
    if (UserData::FirstInstall()) LogEvent("ftue_loading_end", "duration", ToText(durationSeconds));
    LogEvent("zor_loading_end", "duration", ToText(durationSeconds));
    LogEvent(EventName().loading_end);
}

void Tracking::LogEnterHomeScene(float durationSeconds) {
    if (UserData::FirstInstall()) LogEvent("ftue_enter_home_scene", "duration", ToText(durationSeconds));
    LogEvent("enter_homescene", "duration", ToText(durationSeconds));
}

void Tracking::LogScreen(Text screenName) {
    LogEvent("zor_screenview", "placement", screenName);
}

void Tracking::LogUIFrame(Text screenName, Text frameName) {
    LogEvent("ui_appear", ParameterBuilder::Create("screen_name", screenName).Add("name", frameName));
}

void Tracking::LogButtonClick(Text buttonName, Text screenName) {
    // The button's name is sent under both "placement" and "name".
    LogEvent("button_click", ParameterBuilder::Create("placement", buttonName)
                                 .Add("screen_name", screenName)
                                 .Add("name", buttonName));
    // Button and screen become part of the name, so together with the prefix they must stay under
    // 40 characters or this event is dropped. The one above still goes out.
    LogEvent(EventName().button_click_x + buttonName + "_" + screenName, std::nullopt, Service::Firebase);
}

// Each step is reported twice, as a named event and as ByteBrew progress.
void Tracking::LogTutStart(Text tutStep) {
    LogEvent("tutorial_start", "tut_id", tutStep);
    LogProgressStart(kTutorial, tutStep);
}

void Tracking::LogTutEnd(Text tutStep) {
    LogEvent("tutorial_completed", "tut_id", tutStep);
    LogProgressComplete(kTutorial, tutStep);
}

// Progress goes to ByteBrew alone, without the name check or the custom service.
void Tracking::LogProgressStart(Text enviroment, Text stage, Text value) {
    ZorByteBrewAnalytics::Instance()->LogProgressStart(enviroment, stage, value);
}

void Tracking::LogProgressFail(Text enviroment, Text stage, Text value) {
    ZorByteBrewAnalytics::Instance()->LogProgressFail(enviroment, stage, value);
}

void Tracking::LogProgressComplete(Text enviroment, Text stage, Text value) {
    ZorByteBrewAnalytics::Instance()->LogProgressComplete(enviroment, stage, value);
}

void Tracking::LogException(Text className, Text methodName, Text msg) {
    Logs::LogError("[Tracking][" + className + "." + methodName + "] Exception: " + msg);
    ZorFirebaseAnalytic::Instance()->LogException(className, methodName, msg);
    // ByteBrew gets only the message; the class and method names go to the log and Firebase.
    ZorByteBrewAnalytics::Instance()->LogEvent("exception", "errormsg", msg);
}

void Tracking::LogPurchase(Text packId, Text currency, double revenue, Text transactionId) {
    const TrackingEvent& names = EventName();
    // The services below get the scaled revenue: with a ratio of 0.5, a purchase of 10 is reported
    // as 5.
    const double amount = revenue * double(names.IapRevenueRatio);
    ZorFirebaseAnalytic::Instance()->LogPurchase(packId, currency, amount);
    ZorByteBrewAnalytics::Instance()->LogPurchase(packId, currency, amount, "");
    ZorByteBrewAnalytics::Instance()->LogEvent(
        "zor_purchase",
        ParameterBuilder::Create("productId", packId).Add("currency", currency).Add("value", amount));
    LogAdjustPurchaseEvent(names.aj_purchase, transactionId, packId, amount, currency);

    auto* custom = CustomService();
    if (!custom) return;
    // A custom service is only ever taken from TrackingSettings, so getting one means the asset
    // was found.
    const auto& prices = TrackingSettings::Instance()->localPrices;
    // The custom service gets the listed local price, not the scaled amount, and hears nothing of
    // a pack without one.
    if (const auto found = prices.find(packId); found != prices.end())
        custom->LogIap(packId, found->second.price, found->second.currency, "", transactionId);
}

void Tracking::LogAdjustPurchaseEvent(Text eventToken, Text transactionId, Text productId, double revenue,
                                      Text currency) {
    ZorAdjustAnalytics::Instance()->LogPurchase(eventToken, transactionId, productId, currency, revenue);
}

void Tracking::StartTimer() {
    // A start while running keeps the earlier moment, so no time is lost.
    if (!timerStartedAt) timerStartedAt = Time::Real();
}

void Tracking::StopTimer() {
    // Started at 10, stopped at 12.5 and started again at 20, the watch reads 3.5 at 21. A second
    // stop adds nothing, because the start has been cleared.
    if (timerStartedAt) timerElapsed += Time::Real() - *timerStartedAt;
    timerStartedAt.reset();
}

float Tracking::TimerSeconds() const {
    using namespace std::chrono;
    // A sum of 1.2339999999 is first rounded to 1.234 and yields 1234 milliseconds; cutting it
    // directly would yield 1233.
    const duration<double> elapsed(timerElapsed + (timerStartedAt ? Time::Real() - *timerStartedAt : 0));
    // Rounded first, so that the error in a sum of frame lengths does not cost a millisecond.
    return float(floor<milliseconds>(round<microseconds>(elapsed)).count()) / 1000;
}

void Tracking::OnLowMemory() {
    // Measured before the release at the end, so the reports show the state that raised the
    // signal.
    const Application::MemoryUse memory = Application::Memory();
    const std::string allocated = Megabytes(memory.residentBytes);
    const std::string unused = Megabytes(memory.reservedBytes - memory.residentBytes);
    const std::string total = Megabytes(memory.systemBytes);
    // The AppsFlyer route keeps this from Firebase and ByteBrew as an event; Firebase gets the
    // figures as a crash log line instead.
    LogEvent("lowmemory",
             ParameterBuilder::Create("model", Services::Get<Services::Device>().Facts().model)
                 .Add("total_ram", total)
                 .Add("allocated", allocated)
                 .Add("unuse_reserved", unused),
             Service::AppsFlyer);
    ZorFirebaseAnalytic::Instance()->LogCrashlytic(fmt::format(
        "OnLowMemory: allocated={}, unusedReserved={}, totalSystem={}", allocated, unused, total));
    Application::ReleaseUnusedMemory();
}

} // namespace Zor
