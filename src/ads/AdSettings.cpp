/*
 * Reads the ad networks' settings from JSON resources and answers which formats are switched on
 * and under which unit id. Each Instance goes through Load, which keeps one object per settings
 * type for the run; OrOff falls back to a copy with its ads switched off, so callers need no null
 * check. Read fills an object, with ReadShared and ReadUnitIds covering what the networks have in
 * common. An empty unit id counts as a format not in use, whatever its switch says.
 */
#include "ads/AdSettings.h"

#include "engine/host/Application.h"

// The member's name is also the JSON key, so renaming a member changes the file format. Expects a
// variable called json in scope.
#define ZOR_READ(field) json[#field].Optional(field)

namespace Zor::Api::Ads {
namespace {

using enum AdSlotFormat;

// Kept in the order of the BannerSize enumerators.
constexpr std::string_view kBannerSizeNames[] = {"AdaptiveBanner", "SmartBanner", "Banner_320x50",
                                                 "IABBanner_468x60", "Leaderboard_728x90"};

// The state kept for one settings type: the asset once it has loaded, and the stand-by copy for
// when it has not.
template <class T>
struct Holder {
    Holder() {
        off.RemoveAds();
        // RemoveAds leaves rewarded video on, so it is cleared here; rewarded interstitials are
        // off by default.
        off.useRewardVideoAd = false;
    }

    std::unique_ptr<T> loaded;
    T off;
};

// Fills a fresh object and keeps it only on success, so a half-read one is never handed out. After
// a failure nothing is kept: the next call tries again and logs again.
template <class T>
Ref<T> Load(const std::string& nameInLog) {
    std::unique_ptr<T>& loaded = PerRun<Holder<T>>().loaded;
    if (loaded) return *loaded;
    auto made = std::make_unique<T>();
    if (Resources::Load(ResourcePathOf<T>(), *made))
        loaded = std::move(made);
    else
        Log::Error("[Ads] " + nameInLog + " file not found at Resources/" + ResourcePathOf<T>());
    return loaded.get();
}

// Returns a shared object either way, so a change made through the reference lasts for later
// callers. Changes to the stand-by copy do not carry over to an asset that loads afterwards.
template <class T>
T& LoadedOrOff() {
    const Ref<T> settings = T::Instance();
    return settings ? *settings : PerRun<Holder<T>>().off;
}

// Leaves the target alone when the field is absent. The value is read as 64 bits first, so -1 or
// 4294967296 is caught by the range check instead of wrapping.
void ReadCount(const JsonField& field, std::uint32_t& target) {
    if (!field.Exists()) return;
    const auto count = field.As<std::int64_t>();
    if (!std::in_range<std::uint32_t>(count)) field.Fail("is out of range");
    target = std::uint32_t(count);
}

void ReadPair(const JsonField& json, const char* android, const char* iOS, PlatformText& target) {
    json[android].Optional(target.android);
    json[iOS].Optional(target.iOS);
}

} // namespace

// Looks at the raw switch alone; whether an id exists is checked by Uses.
bool IAdSettings::IsSwitchedOn(AdSlotFormat format) const {
    switch (format) {
    case AOA: return useAOAAd;
    case Banner: return useBannerAd;
    case Inter: return useInterstitialAd;
    case Reward: return useRewardVideoAd;
    case RewardInter: return useRewardInterstitialAd;
    case MRec: return useMRecAd;
    case Native: return useNativeAd;
    case None: break;
    }
    return false;
}

// Leaves out native ads and rewarded interstitials, which only AdmobSettings reads. For the other
// networks those switches keep their defaults, and the empty unit id keeps native ads out of use.
void IAdSettings::ReadShared(const JsonField& json) {
    ZOR_READ(useAOAAd);
    ZOR_READ(aoaOpenEnable);
    ZOR_READ(aoaOpenFirstInstallEnable);
    ZOR_READ(aoaResumeEnable);
    ZOR_READ(useBannerAd);
    ZOR_READ(showBannerOnBottom);
    ZOR_READ(useMRecAd);
    ZOR_READ(useInterstitialAd);
    ZOR_READ(interResumeEnable);
    ZOR_READ(interCapping);
    ZOR_READ(interAfterRewardCapping);
    ZOR_READ(useRewardVideoAd);
    if (const JsonField size = json["BannerSize"]; size.Exists())
        BannerSize = size.AsEnum<Ads::BannerSize>(kBannerSizeNames);
}

// The Android key for MRec is a parameter because the assets spell it differently: mrecrID_android
// for AdMob, mrecID_android for MAX.
void AdUnitSettings::ReadUnitIds(const JsonField& json, const char* mrecAndroidField) {
    ReadPair(json, "aoaTierId_Android", "aoaTierId_iOS", unitIds[int(AOA)]);
    ReadPair(json, "bannerID_android", "bannerID_iOS", unitIds[int(Banner)]);
    ReadPair(json, mrecAndroidField, "mrecID_iOS", unitIds[int(MRec)]);
    ReadPair(json, "interstitialID_android", "interstitialID_iOS", unitIds[int(Inter)]);
    ReadPair(json, "rewardID_android", "rewardID_iOS", unitIds[int(Reward)]);
}

Ref<AdmobSettings> AdmobSettings::Instance() {
    return Load<AdmobSettings>("AdmobConfig");
}

AdmobSettings& AdmobSettings::OrOff() {
    return LoadedOrOff<AdmobSettings>();
}

bool AdmobSettings::IsAndroid() {
    return Application::kPlatform == Application::Platform::Android;
}

// A switched-off format has no id even in test mode. In test mode each switched-on format gets
// one, even if the asset lists none, and MRec shares the banner's.
std::string AdmobSettings::UnitId(AdSlotFormat format) const {
    if (!IsSwitchedOn(format)) return {};
    if (UseTestAd) return AppID() + "/" + LowerName(format == MRec ? Banner : format);
    return unitIds[int(format)].For(IsAndroid());
}

const std::vector<std::string>& AdmobSettings::TestDevices() {
    std::string_view text = IsAndroid() ? TestDevice_android : TestDevice_iOS;
    if (!testDevices.empty() || text.empty()) return testDevices;
    // For a text of nothing but spaces the search returns npos, and the minimum limits the cut to
    // the length of the text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    testDevices.emplace_back();
    // Spaces are trimmed at the two ends of the whole list, not around the commas: " a,b " gives
    // "a" and "b", while "a, b" gives "a" and " b".
    for (const char c : text.substr(0, text.find_last_not_of(' ') + 1)) {
        if (c == ',')
            testDevices.emplace_back();
        else
            testDevices.back() += c;
    }
    return testDevices;
}

void AdmobSettings::Read(const JsonField& json) {
    ReadShared(json);
    ReadUnitIds(json, "mrecrID_android");
    ReadPair(json, "nativeId_Android", "nativeId_iOS", unitIds[int(Native)]);
    ReadPair(json, "rewardInterID_android", "rewardInterID_iOS", unitIds[int(RewardInter)]);
    ReadPair(json, "appID_android", "appID_iOS", appID);
    ZOR_READ(EnableUMP);
    ZOR_READ(EnableLog);
    ZOR_READ(UseTestAd);
    ZOR_READ(TestDevice_android);
    ZOR_READ(TestDevice_iOS);
    ZOR_READ(useNativeAd);
    ZOR_READ(useRewardInterstitialAd);
    ZOR_READ(useBannerCollapsible);
    ZOR_READ(CollapsibleFallbackEnable);
    ZOR_READ(CollapsibleAutoRefresh);
    ZOR_READ(CollapsibleReloadInterval);
    ReadCount(json["BannerFromPlayTimes"], BannerFromPlayTimes);
    ReadCount(json["InterFromPlayTimes"], InterFromPlayTimes);
    ReadCount(json["InterFromLevel"], InterFromLevel);
}

// These defaults differ from the base class and hold for the stand-by copy too.
ISSettings::ISSettings() {
    BannerSize = Ads::BannerSize::SmartBanner;
    useMRecAd = false;
}

Ref<ISSettings> ISSettings::Instance() {
    return Load<ISSettings>("ISSettings");
}

ISSettings& ISSettings::OrOff() {
    return LoadedOrOff<ISSettings>();
}

// Ignores the switches, which Uses checks separately. Formats other than these four get an empty
// id and so are never in use.
std::string ISSettings::UnitId(AdSlotFormat format) const {
    if (format == Inter) return "Interstitial";
    return format == Banner || format == MRec || format == Reward ? ToString(format) : "";
}

// A key for either platform is enough, and so is one raw switch. The stand-by copy has neither, so
// it answers false.
bool ISSettings::UseIS() const {
    return !appKey.android.empty() || !appKey.iOS.empty() || useBannerAd || useInterstitialAd || useMRecAd ||
           useRewardVideoAd;
}

// Switching off always selects SmartBanner, even if a fixed size was set before.
void ISSettings::SetUseBannerAdaptive(bool value) {
    BannerSize = value ? Ads::BannerSize::AdaptiveBanner : Ads::BannerSize::SmartBanner;
}

void ISSettings::Read(const JsonField& json) {
    ReadShared(json);
    ReadPair(json, "appKey_android", "appKey_iOS", appKey);
    ZOR_READ(showMRecOnBottom);
    if (const JsonField size = json["MRecSize"]; size.Exists()) {
        const auto numbers = size.As<std::vector<int>>();
        // The order is width, then height. Without the field MRecSize stays empty.
        if (numbers.size() != 2) size.Fail("must be a width and a height");
        MRecSize.emplace(numbers[0], numbers[1]);
    }
}

Ref<MaxSettings> MaxSettings::Instance() {
    return Load<MaxSettings>("MaxSettings");
}

MaxSettings& MaxSettings::OrOff() {
    return LoadedOrOff<MaxSettings>();
}

// Unlike AdMob's, this id does not change in test mode.
std::string MaxSettings::UnitId(AdSlotFormat format) const {
    return IsSwitchedOn(format) ? unitIds[int(format)].For(ZorConfig::IsAndroid()) : "";
}

void MaxSettings::Read(const JsonField& json) {
    ReadShared(json);
    ReadUnitIds(json, "mrecID_android");
    ZOR_READ(maxSDKKey);
    ZOR_READ(autoRefreshBanner);
}

} // namespace Zor::Api::Ads
