#pragma once

#include "korvane/store/KDeviceInfoRepo.h"
#include "korvane/store/KPlayerInfoRepo.h"

/// The facts that the SDK offers to a game. Any thread.
namespace Korvane {

struct KDeviceInfo {
    static const std::string& GameId() { return KDeviceInfoRepo::Instance().PackageName; }
    static const std::string& GameName() { return KDeviceInfoRepo::Instance().GameName; }
    static const std::string& Platform() { return KDeviceInfoRepo::Instance().Platform; }
    static const std::string& AppVersion() { return KDeviceInfoRepo::Instance().AppVersion; }
    static const std::string& SdkCoreVersion() { return KDeviceInfoRepo::Instance().SdkCoreVersion; }
    static const std::string& DeviceName() { return KDeviceInfoRepo::Instance().DeviceName; }
    static const std::string& DeviceId() { return KDeviceInfoRepo::Instance().DeviceId; }
    static DateTime FirstLogInDateTime() { return KPlayerInfoRepo::FirstLogInDateTime(); }
    static std::int64_t FirstLogInMillis() { return KPlayerInfoRepo::FirstLogInMillis(); }
};

namespace PlayerParams {

using KPlayerInfoRepo::AbTestingValue;
using KPlayerInfoRepo::AbTestingVariable;
using KPlayerInfoRepo::AccountID;
using KPlayerInfoRepo::FirstLoginDate;
using KPlayerInfoRepo::MaxPassedLevel;
using KPlayerInfoRepo::SessionId;
using KPlayerInfoRepo::SetAccountID;
using KPlayerInfoRepo::SetMaxPassedLevel;

inline int InterstitialAdCount() {
    return KPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial);
}
inline void SetInterstitialAdCount(int value) {
    KPlayerInfoRepo::Ad::SetAdCountOf(AdType::Interstitial, value);
}
inline int RewardAdCount() {
    return KPlayerInfoRepo::Ad::AdCountOf(AdType::Reward);
}
inline void SetRewardAdCount(int value) {
    KPlayerInfoRepo::Ad::SetAdCountOf(AdType::Reward, value);
}

} // namespace PlayerParams
} // namespace Korvane
