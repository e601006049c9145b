/*
 * Connects Firebase messaging to the player's data and to the local notifications. Once the
 * Firebase module reports ready, two handlers are subscribed: one stores each token, the other
 * turns a message into a notification.
 */
#include "shell/notifications/CloudMessaging.h"

#include "analytics/ZorFirebaseCore.h"
#include "player/UserData.h"
#include "shell/notifications/PushNotifications.h"

namespace Zor::Api::ZorFirebase {

using Services::FirebaseMessaging;

void CloudMessaging::OnAwake() {
    // The callback may come later, so WhileAlive ties it to this object.
    ZorFirebaseCore::Instance()->InitModule(WhileAlive([this] { InitFirebaseMessaging(); }));
}

void CloudMessaging::InitFirebaseMessaging() {
    auto& messaging = Services::Get<FirebaseMessaging>();
    messaging.tokenReceived.Connect(*this, OnTokenReceived);
    messaging.messageReceived.Connect(*this, OnMessageReceived);
}

void CloudMessaging::OnTokenReceived(const std::string& token) {
    // The token is a secret, and stays out of the log.
    Log::Info("[FIREBASE] Received Registration Token: ");
    UserData::SetFCMToken(token);
}

void CloudMessaging::OnMessageReceived(const FirebaseMessaging::Message& message) {
    // A message may carry no notification part; title and body are then empty strings.
    const auto [title, body] = message.notification.value_or(FirebaseMessaging::Notification());
    Log::Info("[FIREBASE] Received a new message from: " + message.from + ", title=" + title +
              ", body=" + body);
    // As the only entry, the body is what the random choice returns. Both times stay zero, so it
    // is due at once and does not repeat.
    Notifications::PushNotifications::Instance()->SendNoti({.title = title, .contents = {body}});
}

} // namespace Zor::Api::ZorFirebase
