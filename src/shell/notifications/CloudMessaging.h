#pragma once

#include "core/Singleton.h"
#include "services/Firebase.h"

namespace Zor::Api::ZorFirebase {

/// Stores the device's messaging token, and reposts a message that arrives during play as a local
/// notification. It is inert until Firebase is available.
class CloudMessaging : public SingletonBehaviourDontDestroy<CloudMessaging> {
public:
    void InitFirebaseMessaging();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const Services::FirebaseMessaging::Message& message);

private:
    void OnAwake() override;
};

} // namespace Zor::Api::ZorFirebase
