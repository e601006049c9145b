/*
 * Builds the settings of the local services from up to two JSON files, starting from the defaults
 * of `Settings`. `LoadedSettings` reads the assets' file and then the data folder's, and `Merged`
 * lays each one over the result so far. `Settings::Current` keeps the outcome for the run, so
 * later edits to a file are not picked up before the next one.
 */
#include "services/local/Settings.h"

#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Services::Local {
namespace {

using namespace Engine;

constexpr const char* kFileName = "services.json";
// In these three lists a name's position is its only link to the enum, so they must keep the order
// in which the enum values are declared.
constexpr std::string_view kConsentNames[] = {"not-required", "required", "error"};
constexpr std::string_view kAdFillNames[] = {"fill", "no-fill", "show-fails"};
constexpr std::string_view kReviewNames[] = {"works", "request-fails", "launch-fails"};

template <class Enum>
void ReadEnum(const JsonField& field, std::span<const std::string_view> names, Enum& target) {
    if (field.Exists()) target = field.AsEnum<Enum>(names);
}

void ReadRemoteValues(const JsonField& values, Settings& settings) {
    if (!values.Exists()) return;
    for (const std::string& key : values.Keys()) {
        const JsonField value = values[key];
        // A key that is listed but does not count as existing removes the value taken over from
        // the earlier file, so a file can take values away as well as replace them.
        if (!value.Exists())
            settings.remoteConfig.erase(key);
        else
            settings.remoteConfig[key] =
                value.Raw().is_string() ? value.As<std::string>() : value.Raw().dump();
    }
}

// Works on its own copy, so a failure halfway through leaves the caller's settings as they were.
Settings Merged(Settings settings, const JsonField& json) {
    if (!json.Raw().is_object()) json.Fail("must be an object");
    json["firebase"]["available"].Optional(settings.firebaseAvailable);
    ReadRemoteValues(json["remoteConfig"], settings);
    ReadEnum(json["consent"], kConsentNames, settings.consent);
    ReadEnum(json["review"], kReviewNames, settings.review);
    json["notifications"]["allowed"].Optional(settings.notificationsAllowed);

    const JsonField ads = json["ads"];
    ReadEnum(ads["admob"], kAdFillNames, settings.ads.admob);
    ReadEnum(ads["ironSource"], kAdFillNames, settings.ads.ironSource);
    ads["rewardAfterClose"].Optional(settings.ads.rewardAfterClose);
    ads["rewardSeconds"].Optional(settings.ads.rewardSeconds);
    // Zero is accepted; only a value below it rejects the file.
    if (settings.ads.rewardSeconds < 0) ads["rewardSeconds"].Fail("must not be negative");

    json["publisher"]["warehouseUrl"].Optional(settings.publisher.warehouseUrl);
    json["publisher"]["abTestUrl"].Optional(settings.publisher.abTestUrl);
    json["publisher"]["probeUrls"]["fa"].Optional(settings.publisher.probeUrls.persian);
    json["publisher"]["probeUrls"]["zh"].Optional(settings.publisher.probeUrls.chinese);
    json["publisher"]["probeUrls"]["other"].Optional(settings.publisher.probeUrls.other);

    json["device"]["advertisingId"].Optional(settings.device.advertisingId);
    json["device"]["androidId"].Optional(settings.device.androidId);
    json["device"]["uniqueId"].Optional(settings.device.uniqueId);
    return settings;
}

struct LoadedSettings {
    LoadedSettings() {
        // The order decides who wins: the data folder comes last and overrides the assets.
        for (const auto& folder : {Application::AssetFolder(), Application::DataFolder()}) {
            const std::filesystem::path file = folder / kFileName;
            // Each file has its own try block, so an error in one does not keep the other from
            // being read.
            try {
                if (const auto text = Files::Read(file))
                    settings = Merged(settings, JsonField::Parse(*text, file.string()));
            } catch (const std::runtime_error& error) {
                Log::Error(error.what());
            }
        }
    }

    Settings settings;
};

} // namespace

const Settings& Settings::Current() {
    // The wrapper type lets the first use load the files in its constructor, while `Settings`
    // itself stays a plain value that can be copied and merged.
    return PerRun<LoadedSettings>().settings;
}

} // namespace Services::Local
