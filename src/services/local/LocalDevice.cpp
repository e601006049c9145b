/*
 * Answers the questions of the `Device` interface on a machine that has no phone behind it. The
 * facts are fixed text, apart from the language and the unique id. The ids come from the settings
 * or, where those are empty, from a hash of the data folder's path, and are worked out once, while
 * the object is made. The requests note themselves in the journal first, then pass their answer to
 * the callback after a short delay.
 */
#include "engine/host/Application.h"
#include "services/Device.h"
#include "services/local/Delay.h"
#include "services/local/Journal.h"
#include "services/local/Settings.h"

#include <fmt/format.h>

namespace Services::Local {
namespace {

using namespace Engine;

constexpr std::string_view kService = "device";
constexpr double kAnswerSeconds = 0.1;

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};

// Only an exact match counts: "de" gives "German", while a longer code such as "de-AT" matches no
// entry and gives "Unknown".
std::string LanguageName() {
    const std::string code = Application::SystemLanguage();
    for (const auto& [known, name] : kLanguages)
        if (known == code) return name;
    return "Unknown";
}

/// Sixteen hexadecimal digits that stay the same for one data folder, which stands for one phone.
std::string MadeUpDigits(std::string_view purpose) {
    // The purpose is appended to the path before hashing, so each purpose gets its own digits from
    // the same folder. The zero padding keeps the length at sixteen even for a small hash, which
    // `MadeUpUuid` needs for its cuts.
    return fmt::format("{:016x}",
                       std::hash<std::string>()(Application::DataFolder().string().append(purpose)));
}

std::string MadeUpUuid() {
    const std::string digits = MadeUpDigits("advertising") + MadeUpDigits("id");
    // Two runs of sixteen digits make 32, cut into groups of 8, 4, 4, 4 and 12. The last cut
    // starts at 20 and takes the remaining twelve.
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

std::string Either(const std::string& configured, std::string madeUp) {
    return configured.empty() ? madeUp : configured;
}

class LocalDevice final : public Device {
public:
    DeviceFacts Facts() override {
        return {.name = "Parkora Test Phone",
                .model = "Tovrin Stand-in 1",
                .kind = "Handheld",
                .operatingSystem = "Android OS 14 / API-34",
                .processor = "ARM64",
                .graphicsDevice = "Stand-in GPU",
                .graphicsInterface = "OpenGLES3",
                .language = LanguageName(),
                .uniqueId = uniqueId};
    }

    std::string AndroidId() override {
        Journal::Write(kService, "AndroidId");
        return androidId;
    }

    std::string AdvertisingId() override {
        Journal::Write(kService, "AdvertisingId");
        return advertisingId;
    }

    void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) override {
        Journal::Write(kService, "RequestAdvertisingId");
        // The id is copied into the closure, so the delayed answer does not reach back into this
        // object.
        AfterOnWorker(kAnswerSeconds, [answer, id = advertisingId] { answer({id, true}); });
    }

    void RequestInstallReferrer(std::function<void(const InstallReferrerDetails&)> answer) override {
        Journal::Write(kService, "RequestInstallReferrer");
        AfterOnWorker(kAnswerSeconds, [answer] { answer({"utm_source=local&utm_medium=organic"}); });
    }

    void InitVibration() override { Journal::Write(kService, "InitVibration"); }

    void Vibrate(std::optional<std::chrono::milliseconds> length) override {
        Journal::Arguments arguments;
        // Without a length the journal line carries no "milliseconds" at all, which tells a
        // default vibration from one of 0 ms.
        if (length) arguments.emplace_back("milliseconds", std::int64_t(length->count()));
        Journal::Write(kService, "Vibrate", {}, arguments);
    }

    void OpenUrl(std::string_view url) override { Journal::Write(kService, "OpenUrl", url); }

private:
    // Members are initialised in the order of their declaration, so `ids` must stay above the
    // three ids that read from it.
    const Settings::DeviceIds& ids = Settings::Current().device;
    const std::string advertisingId = Either(ids.advertisingId, MadeUpUuid());
    const std::string androidId = Either(ids.androidId, MadeUpDigits("android"));
    const std::string uniqueId = Either(ids.uniqueId, MadeUpDigits("unique") + MadeUpDigits("device"));
};

} // namespace
} // namespace Services::Local

std::unique_ptr<Services::Device> Services::Device::MakeStandIn() {
    return std::make_unique<Local::LocalDevice>();
}
