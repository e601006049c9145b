/*
 * Gathers what the analytics messages say about the app and the device, and asks the platform for
 * its ids. KDeviceInfoRepo::Init reads the device facts once and writes them into the shared
 * instance; the device id passes through KDataPool, so a stored one is used before the platform is
 * asked. The advertising id has its own start-up step and a value held for the run under a lock.
 * The install referrer is a separate request, answered through callbacks.
 */
#include "korvane/store/KDeviceInfoRepo.h"

#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "korvane/store/KDataPool.h"
#include "korvane/store/KPlayerInfoRepo.h"
#include "korvane/store/TextCase.h"
#include "services/Device.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace Korvane {
namespace {

using namespace Engine;

constexpr const char* kDeviceIdKey = "KDeviceInfoRepo_Device_Id";
// Counted in UTF-16 units, so "abc" is refused and "abcd" is accepted.
constexpr std::size_t kShortestId = 4;

// The lock lets other threads read the text while the start-up step replaces it.
struct AdvertisingId {
    std::mutex mutex;
    Text value;

    void Set(std::string id) {
        std::scoped_lock lock(mutex);
        value = std::move(id);
    }
};

Services::Device& Phone() {
    return Services::Get<Services::Device>();
}

using TextCase::Lower;

bool IsValid(const std::string& id) {
    return TextCase::Utf16Length(id) >= kShortestId && Lower(id) != "unknown";
}

} // namespace

void KDeviceInfoRepo::Init() {
    const Services::DeviceFacts device = Phone().Facts();
    KDeviceInfoRepo& facts = Instance();
    facts.PackageName = Lower(Application::kIdentifier);
    facts.GameName = Lower(Application::kProductName);
    facts.Platform = "android";
    facts.AppVersion = Lower(Application::Version());
    facts.SdkCoreVersion = "2.2.4";
    facts.DeviceName = Lower(device.name);
    // An id that cannot be read is made again, or it would leave the facts unfilled in every run.
    facts.DeviceId = KDataPool::Instance().Compute<std::string>(
        kDeviceIdKey, [](bool hasKey, const std::string& stored) { return hasKey ? stored : GetDeviceId(); });
    facts.DeviceOs = Lower(device.operatingSystem);
    facts.DeviceModel = Lower(device.model);
    facts.ScreenWidth = Screen::Width();
    facts.ScreenHeight = Screen::Height();
    facts.ScreenDpi = Screen::Dpi();
    facts.DeviceGpu = Lower(device.graphicsDevice);
    facts.DeviceCpu = Lower(device.processor);
    facts.Language = device.language;
    facts.UniqueId = device.uniqueId;
}

std::string KDeviceInfoRepo::GetDeviceId() {
    std::string candidate;
    // When AndroidId throws, the advertising id is not tried and the candidate stays empty. When
    // AdvertisingId throws, the candidate still holds the refused Android id. The check below
    // turns both cases into the hashed id.
    Attempt([&] {
        candidate = Phone().AndroidId();
        if (!IsValid(candidate)) candidate = Phone().AdvertisingId();
    });
    return IsValid(candidate) ? candidate : CreateUniqueString();
}

std::string KDeviceInfoRepo::CreateUniqueString() {
    const Services::DeviceFacts device = Phone().Facts();
    // Devices that agree in all four texts get the same id. Changing the parts or their order
    // changes the id.
    const std::string text = device.model + device.kind + device.graphicsDevice + device.graphicsInterface;
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Text KorvaneAdvertisingId::Value() {
    AdvertisingId& id = PerRun<AdvertisingId>();
    std::scoped_lock lock(id.mutex);
    return id.value;
}

Routine KorvaneAdvertisingId::Init() {
    // The stored id is published first, so Value has the last known one if the platform call below
    // fails.
    PerRun<AdvertisingId>().Set(KDataPool::Instance().GetOrSet<std::string>(KORVANE_ADVERTISING_ID, ""));
    Attempt([] {
        // This call comes before the three writes: if it throws, the run's value, the stored copy
        // and the player's property all stay as they were.
        const std::string id = Phone().AdvertisingId();
        PerRun<AdvertisingId>().Set(id);
        KDataPool::Instance().Save(KORVANE_ADVERTISING_ID, id);
        KPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", id);
    });
    co_await Wait::NextFrame();
}

void AndroidReferrer::GetInstallReferrer(std::function<void(const std::string&)> success,
                                         std::function<void(const std::string&)> fail) {
    // Both callbacks are captured by copy, because the answer can arrive after this function has
    // returned.
    Phone().RequestInstallReferrer([success, fail](const Services::InstallReferrerDetails& details) {
        if (!details.error) {
            // An answer with neither an error nor a referrer calls neither callback.
            if (details.installReferrer) success(*details.installReferrer);
            return;
        }
        const Text& message = details.error->exceptionMessage;
        Log::Error("Error occurred!");
        if (message) Log::Error("Exception message: " + *message);
        Log::Error("Response code: " + std::to_string(details.error->responseCode));
        if (fail) fail(message.value_or("Unknown"));
    });
}

} // namespace Korvane
