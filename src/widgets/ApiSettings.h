/*
 * Holds the on/off switches of a build as plain flags, next to the text of the symbols. Nothing
 * here connects the two: a flag and its symbol match by name alone, as `useAds` and `AdsDefine`
 * do, so whoever adds one should look for the other.
 */
#pragma once

namespace Zor {

/// The switches of a build, and the symbols that stand for them. The running game reads none.
struct ApiSettings {
    static constexpr const char* LIB_MENU = "Zor";
    static constexpr const char* LIB_FOLDER = "_Zor";

    // This symbol and `DebugDefine` have no flag of their own below.
    static constexpr const char* NoAdDefine = "NOAD";
    static constexpr const char* DebugDefine = "CUSTOM_DEBUG";
    static constexpr const char* ProductionDefine = "PRODUCTION";
    static constexpr const char* GDPRDefine = "GDPR";
    static constexpr const char* AdsDefine = "ADS";
    static constexpr const char* RemoteDefine = "REMOTE";
    static constexpr const char* CloudMessagingDefine = "FCM";
    static constexpr const char* CloudStorageDefine = "FCS";
    static constexpr const char* InAppReviewDefine = "IAR";
    static constexpr const char* FirebaseDefine = "FIREBASE";
    static constexpr const char* FacebookDefine = "FACEBOOK";
    static constexpr const char* AppsFlyerDefine = "APPSFLYER";
    static constexpr const char* ByteBrewDefine = "BYTEBREW";
    static constexpr const char* AppMetricaDefine = "APPMETRICA";
    static constexpr const char* AdjustDefine = "ADJUST";

    // Every flag starts as false, so a fresh object has all of them off until something sets them.
    bool productionBuild = false;
    bool useGDPR = false;
    bool useFirebase = false;
    bool useFacebook = false;
    bool useAppsFlyer = false;
    bool useByteBrew = false;
    bool useAppmetrica = false;
    bool useAdjust = false;
    bool useAds = false;
    bool useInAppReview = false;
    bool useRemoteConfig = false;
    bool useCloudMessaging = false;
    bool useCloudStorage = false;
};

} // namespace Zor
