#pragma once

#include "analytics/AdTypes.h"
#include "core/Singleton.h"

/// The settings assets of the ad networks. Changes made while the game runs are never saved.
namespace Zor::Api::Ads {

enum class BannerSize { AdaptiveBanner, SmartBanner, Banner_320x50, IABBanner_468x60, Leaderboard_728x90 };

/// What the assets have in common. A format is in use when its raw switch is on and the network
/// has an id for it.
class IAdSettings : public Object {
public:
    bool UseAOAAd() const { return Uses(AdSlotFormat::AOA); }
    bool UseNativeAd() const { return Uses(AdSlotFormat::Native); }
    bool UseInterstitialAd() const { return Uses(AdSlotFormat::Inter); }
    bool UseRewardedVideoAd() const { return Uses(AdSlotFormat::Reward); }
    bool UseRewardedInterstitialAd() const { return Uses(AdSlotFormat::RewardInter); }
    bool UseBannerAd() const { return Uses(AdSlotFormat::Banner); }
    bool UseMRecAd() const { return Uses(AdSlotFormat::MRec); }
    bool Uses(AdSlotFormat format) const { return IsSwitchedOn(format) && !UnitId(format).empty(); }

    bool AoaOpenEnable() const { return UseAOAAd() && aoaOpenEnable; }
    bool AoaOpenFirstInstallEnable() const { return UseAOAAd() && aoaOpenFirstInstallEnable; }
    bool AoaResumeEnable() const { return UseAOAAd() && aoaResumeEnable; }
    bool InterResumeEnable() const { return UseInterstitialAd() && interResumeEnable; }
    /// The least seconds before an interstitial: since the last one, and since a rewarded ad.
    std::int64_t InterCapping() const { return interCapping; }
    std::int64_t InterAfterRewardCapping() const { return interAfterRewardCapping; }
    bool ShowBannerOnBottom() const { return showBannerOnBottom; }

    /// The id for the running platform; empty when the network does not offer the format.
    virtual std::string UnitId(AdSlotFormat format) const = 0;
    std::string BannerID() const { return UnitId(AdSlotFormat::Banner); }
    std::string InterstitialID() const { return UnitId(AdSlotFormat::Inter); }

    /// Switches off every format that the player does not ask for.
    void RemoveAds() { useBannerAd = useInterstitialAd = useAOAAd = useNativeAd = useMRecAd = false; }

    bool useAOAAd = true;
    bool aoaOpenEnable = true;
    bool aoaOpenFirstInstallEnable = false;
    bool aoaResumeEnable = true;
    bool useNativeAd = true;
    bool useBannerAd = true;
    Ads::BannerSize BannerSize = Ads::BannerSize::AdaptiveBanner;
    bool showBannerOnBottom = true;
    bool useMRecAd = true;
    bool useInterstitialAd = true;
    bool interResumeEnable = true;
    std::int64_t interCapping = 0;
    std::int64_t interAfterRewardCapping = 0;
    bool useRewardVideoAd = true;
    bool useRewardInterstitialAd = false;

protected:
    bool IsSwitchedOn(AdSlotFormat format) const;
    void ReadShared(const JsonField& json);
};

/// One text for each platform.
struct PlatformText {
    std::string android;
    std::string iOS;

    const std::string& For(bool isAndroid) const { return isAndroid ? android : iOS; }
};

/// The settings of a network that has an ad-unit id per format and platform.
class AdUnitSettings : public IAdSettings {
public:
    std::string AOAId() const { return UnitId(AdSlotFormat::AOA); }
    std::string MRecID() const { return UnitId(AdSlotFormat::MRec); }

    /// By format.
    std::array<PlatformText, 8> unitIds;

protected:
    void ReadUnitIds(const JsonField& json, const char* mrecAndroidField);
};

/// Also holds the switches and gates that apply to every network.
class AdmobSettings final : public AdUnitSettings {
public:
    /// Empty, after an error line, while the asset is missing. `OrOff` then has no format in use.
    static Ref<AdmobSettings> Instance();
    static AdmobSettings& OrOff();

    static bool IsAndroid();
    /// In test mode these are the sample ids.
    std::string UnitId(AdSlotFormat format) const override;
    std::string AppID() const { return IsAndroid() ? AppID_Android() : AppID_iOS(); }
    std::string AppID_Android() const { return UseTestAd ? "sample-app-android" : appID.android; }
    std::string AppID_iOS() const { return UseTestAd ? "sample-app-ios" : appID.iOS; }
    std::string NativeId() const { return UnitId(AdSlotFormat::Native); }
    std::string RewardVideoID() const { return UnitId(AdSlotFormat::Reward); }
    std::string RewardInterId() const { return UnitId(AdSlotFormat::RewardInter); }

    bool UseBannerCollapsible() const { return useBannerAd && useBannerCollapsible; }
    void SetUseBannerCollapsible(bool value) { useBannerCollapsible = useBannerAd && value; }

    /// The platform's comma-separated list. Once it has entries, it is not read again.
    const std::vector<std::string>& TestDevices();

    void Read(const JsonField& json);

    bool EnableUMP = true;
    bool EnableLog = false;
    bool UseTestAd = false;
    std::string TestDevice_android;
    std::string TestDevice_iOS;
    PlatformText appID;
    bool useBannerCollapsible = true;
    bool CollapsibleFallbackEnable = false;
    bool CollapsibleAutoRefresh = false;
    int CollapsibleReloadInterval = 30;
    std::uint32_t BannerFromPlayTimes = 0;
    std::uint32_t InterFromPlayTimes = 0;
    std::uint32_t InterFromLevel = 0;

private:
    std::vector<std::string> testDevices;
};

class ISSettings final : public IAdSettings {
public:
    ISSettings();
    static Ref<ISSettings> Instance();
    static ISSettings& OrOff();

    /// ironSource has no ad-unit ids: each format that it serves has a constant.
    std::string UnitId(AdSlotFormat format) const override;
    /// In test mode these are the demo key.
    std::string AppID_Android() const { return UseTestAd() ? kDemoKey : appKey.android; }
    std::string AppID_iOS() const { return UseTestAd() ? kDemoKey : appKey.iOS; }
    std::string AppID() const { return AppID_Android(); }

    static bool EnableLog() { return AdmobSettings::OrOff().EnableLog; }
    static bool UseTestAd() { return AdmobSettings::OrOff().UseTestAd; }
    static bool AutoRefreshBanner() { return true; }
    bool UseIS() const;
    bool UseBannerAdaptive() const { return BannerSize == Ads::BannerSize::AdaptiveBanner; }
    void SetUseBannerAdaptive(bool value);
    bool ShowMRecrOnBottom() const { return showMRecOnBottom; }

    void Read(const JsonField& json);

    PlatformText appKey;
    bool showMRecOnBottom = true;
    std::optional<glm::ivec2> MRecSize;

private:
    static constexpr const char* kDemoKey = "0de0a99e";
};

/// MAX has no adapter: its settings only take part in the ads manager's decisions.
class MaxSettings final : public AdUnitSettings {
public:
    static Ref<MaxSettings> Instance();
    static MaxSettings& OrOff();

    std::string UnitId(AdSlotFormat format) const override;
    std::string RewardID() const { return UnitId(AdSlotFormat::Reward); }
    const std::string& AppID() const { return maxSDKKey; }
    bool AutoRefreshBanner() const { return autoRefreshBanner; }
    static bool EnableLog() { return ISSettings::EnableLog(); }
    static bool UseTestAd() { return ISSettings::UseTestAd(); }
    static const std::vector<std::string>& TestDevices() { return AdmobSettings::OrOff().TestDevices(); }

    void Read(const JsonField& json);

    std::string maxSDKKey;
    bool autoRefreshBanner = true;
};

} // namespace Zor::Api::Ads
