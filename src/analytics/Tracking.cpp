/*
 * Sends named events and user properties to Firebase, ByteBrew and the custom service, and passes
 * tokens to Adjust. Both forms of LogEvent check the name, write a log line, offer the event to
 * the services its route reaches, and end with the custom service whatever the route. The event
 * names and the custom service come from TrackingSettings on first use and are then kept in the
 * object.
 */
#include "analytics/Tracking.h"

#include "analytics/TrackingSettings.h"
#include "analytics/ZorAdjustAnalytics.h"
#include "analytics/ZorByteBrewAnalytics.h"
#include "analytics/ZorFirebaseAnalytic.h"
#include "core/Excutor.h"
#include "engine/host/Application.h"

#include <fmt/format.h>

namespace Zor {
namespace {

using namespace Api::Analytics;

constexpr float kRetentionDelay = 2;
constexpr int kNameLimit = 40;

/// The services count a name in 16-bit units.
int Utf16Length(std::string_view utf8) {
    // Bytes of the form 10xxxxxx continue a character and add nothing. A lead byte from 0xf0 up
    // opens a four-byte character, which takes two UTF-16 units: a two-byte letter counts 1, a
    // four-byte emoji 2.
    int units = 0;
    for (const unsigned char byte : utf8)
        if ((byte & 0xc0) != 0x80) units += byte >= 0xf0 ? 2 : 1;
    return units;
}

// A name of 39 units passes and one of 40 is refused with an error line. An empty name is refused
// without one.
bool IsSendable(const std::string& eventName) {
    const int length = Utf16Length(eventName);
    if (length < kNameLimit) return !eventName.empty();
    Logs::LogError(fmt::format("Event `{}` length={} too long! (must < {})", eventName, length, kNameLimit));
    return false;
}

// A route that names one service reaches that sink alone; Adjust or AppsFlyer matches neither of
// the two sinks asked about here.
bool Reaches(Tracking::Service route, Tracking::Service sink) {
    return route == sink || route == Tracking::Service::All ||
           route == Tracking::Service::AllExceptAppsFlyerAdjustFacebook;
}

} // namespace

void Tracking::OnAwake() {
    // The callback captures this, so OnDestroy must disconnect it.
    Application::LowMemory().Connect(*this, [this] { OnLowMemory(); });
    Excutor::Schedule(WhileAlive([this] { LogRetention(); }), kRetentionDelay);
}

void Tracking::OnDestroy() {
    Application::LowMemory().Disconnect(*this);
    SingletonBehaviourDontDestroy::OnDestroy();
}

void Tracking::Preload() {
    ZorFirebaseAnalytic::Instance()->Preload();
    ZorByteBrewAnalytics::Instance()->Preload();
    ZorAdjustAnalytics::Instance()->Preload();
}

// Until the settings yield a catalogue, each call looks again, logs the error and returns the
// static defaults. Both results outlive the call, so callers may hold the reference while they
// send.
const TrackingEvent& Tracking::EventName() {
    if (!event)
        if (const Ref<TrackingSettings> settings = TrackingSettings::Instance()) event = settings->eventName;
    if (event) return *event;

    Log::Error("[TrackingEvent] Setup tracking event first!");
    static const TrackingEvent defaults;
    return defaults;
}

CustomService* Tracking::CustomService() {
    if (!customService)
        if (const Ref<TrackingSettings> settings = TrackingSettings::Instance())
            customService = settings->customService;
    return customService.get();
}

void Tracking::LogEvent(Text eventName, const OptionalParameters& builder, Service service) {
    if (!IsSendable(eventName)) return;
    Logs::Log("[Tracking] eventName=" + eventName + ", param=" + (builder ? builder->ToString() : "null"));
    if (Reaches(service, Service::Firebase)) ZorFirebaseAnalytic::Instance()->LogEvent(eventName, builder);
    if (Reaches(service, Service::ByteBrew)) ZorByteBrewAnalytics::Instance()->LogEvent(eventName, builder);
    LogCustomService(eventName, builder);
}

void Tracking::LogEvent(Text eventName, Text eventParam, Text paramValue, Service service) {
    if (!IsSendable(eventName)) return;
    Logs::Log("[Tracking] eventName=" + eventName + ", eventParam=" + eventParam +
              ", paramValue=" + paramValue);
    // A pair with an empty half is left out for Firebase and ByteBrew, but the event itself still
    // goes to them.
    const bool bare = eventParam.empty() || paramValue.empty();
    if (Reaches(service, Service::Firebase)) {
        ZorFirebaseAnalytic& firebase = *ZorFirebaseAnalytic::Instance();
        bare ? firebase.LogEvent(eventName, ZorFirebaseAnalytic::Parameters())
             : firebase.LogEvent(eventName, eventParam, paramValue);
    }
    if (Reaches(service, Service::ByteBrew)) {
        ZorByteBrewAnalytics& byteBrew = *ZorByteBrewAnalytics::Instance();
        bare ? byteBrew.LogEvent(eventName) : byteBrew.LogEvent(eventName, eventParam, paramValue);
    }
    LogCustomService(eventName, ParameterBuilder::Create(eventParam, paramValue));
}

void Tracking::SetUserProperty(Text propertyName, Text propertyValue) {
    if (propertyName.empty() || propertyValue.empty()) return;
    Logs::Log("[Tracking] SetUserProperty: [" + propertyName + ":" + propertyValue + "]");
    ZorFirebaseAnalytic::Instance()->SetUserProperty(propertyName, propertyValue);
    ZorByteBrewAnalytics::Instance()->SetUserProperty(propertyName, propertyValue);
    if (auto* custom = CustomService()) custom->LogUserProperty(propertyName, propertyValue);
}

void Tracking::LogCustomService(Text eventName, const OptionalParameters& param) {
    if (eventName.empty()) return;
    if (auto* custom = CustomService()) custom->LogCustomEvent(eventName, param);
}

// Adjust is addressed by token, so this passes by the name check, the routes and the custom
// service.
void Tracking::LogAdjust(Text eventToken) {
    ZorAdjustAnalytics::Instance()->LogEvent(eventToken);
}

} // namespace Zor
