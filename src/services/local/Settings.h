#pragma once

#include <map>
#include <string>

/// The local stand-ins of the services. None of them touches the network or the time scale.
namespace Services::Local {

enum class Consent { NotRequired, Required, Error };
enum class AdFill { Fill, NoFill, ShowFails };
enum class Review { Works, RequestFails, LaunchFails };

/// What steers the stand-ins: "services.json" of the data folder, merged over that of the assets.
/// A malformed file is left out whole, after one error line.
struct Settings {
    /// This run's settings, read on first use. Any thread.
    static const Settings& Current();

    bool firebaseAvailable = true;
    std::map<std::string, std::string, std::less<>> remoteConfig;
    Consent consent = Consent::NotRequired;
    Review review = Review::Works;
    bool notificationsAllowed = true;

    struct Ads {
        AdFill admob = AdFill::Fill;
        AdFill ironSource = AdFill::Fill;
        /// How long a rewarded ad must be watched.
        double rewardSeconds = 3;
        /// Whether the reward is reported after the close, as some networks do, and not before it.
        bool rewardAfterClose = false;
    } ads;

    /// HTTP base addresses; while one is empty, its requests fail at once.
    struct Publisher {
        std::string warehouseUrl;
        std::string abTestUrl;
        /// The whole addresses that the connectivity probe tries, by the user's language.
        struct ProbeUrls {
            std::string persian;
            std::string chinese;
            std::string other;
        } probeUrls;
    } publisher;

    /// Each takes the place of the made-up id, unless it is empty.
    struct DeviceIds {
        std::string advertisingId;
        std::string androidId;
        std::string uniqueId;
    } device;
};

} // namespace Services::Local
