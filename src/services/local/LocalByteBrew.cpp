/*
 * Records analytics calls in the journal, reshaping their typed parameters into journal arguments.
 * The only state is the initialized flag, which callers can poll after Initialize; the tracking
 * calls do not check it and are recorded either way.
 */
#include "services/ByteBrew.h"
#include "services/local/Delay.h"
#include "services/local/Journal.h"

namespace Services::Local {
namespace {

constexpr std::string_view kService = "bytebrew";
constexpr double kStartSeconds = 0.15;

class LocalByteBrew final : public ByteBrew {
    void Initialize() override {
        Journal::Write(kService, "Initialize");
        // The flag turns true at the start of a frame at least kStartSeconds later, so polling
        // right after Initialize still gives false.
        After(kStartSeconds, [this] { initialized = true; });
    }

    bool IsInitialized() override { return initialized; }

    void LogEvent(std::string_view name, const Payload& payload) override {
        Journal::Arguments arguments;
        // A payload holds one alternative, so at most one of these tests succeeds. A map gives one
        // argument per entry, a number or text a single "value", and anything else leaves the
        // arguments empty.
        if (const auto* map = std::get_if<TextMap>(&payload)) arguments.assign(map->begin(), map->end());
        if (const auto* number = std::get_if<float>(&payload)) arguments = {{"value", double(*number)}};
        if (const auto* text = std::get_if<std::string>(&payload)) arguments = {{"value", *text}};
        Journal::Write(kService, "LogEvent", name, arguments);
    }

    void SetUserProperty(std::string_view name, const std::string& value) override {
        Journal::Write(kService, "SetUserProperty", name, {{"value", value}});
    }

    void TrackAdEvent(const std::string& adType, const std::string& provider, const std::string& adUnit,
                      double revenue) override {
        Journal::Write(kService, "TrackAdEvent", adType,
                       {{"provider", provider}, {"adUnit", adUnit}, {"revenue", revenue}});
    }

    void TrackPurchase(const std::string& store, const std::string& currency, float amount,
                       const std::string& itemId, const std::string& category) override {
        // Journal values have no float type, so the amount is widened to double. That exposes the
        // float's own rounding: 4.99 is recorded as about 4.98999977.
        Journal::Write(
            kService, "TrackPurchase", itemId,
            {{"store", store}, {"currency", currency}, {"amount", double(amount)}, {"category", category}});
    }

    void TrackProgression(ProgressionStatus status, const std::string& environment, const std::string& stage,
                          const std::optional<std::string>& value) override {
        Journal::Arguments arguments{{"environment", environment}, {"stage", stage}};
        // A missing value leaves the key out, which keeps it distinct from an empty text.
        if (value) arguments.emplace_back("value", *value);
        Journal::Write(kService, "TrackProgression", ToString(status), arguments);
    }

    bool initialized = false;
};

} // namespace
} // namespace Services::Local

std::unique_ptr<Services::ByteBrew> Services::ByteBrew::MakeStandIn() {
    return std::make_unique<Local::LocalByteBrew>();
}
