/*
 * Records attribution calls in the journal and does nothing else: it keeps no state, raises no
 * events and gives no answers, so the calls may come in any order, even before Start.
 */
#include "services/Adjust.h"
#include "services/local/Journal.h"

namespace Services::Local {
namespace {

constexpr std::string_view kService = "adjust";

class LocalAdjust final : public Adjust {
    void Start(const Config& config) override {
        // The enums are written as words to keep the lines readable. Each is tested for one value
        // only, so anything but Sandbox is recorded as Production, and anything but Verbose as
        // Suppress.
        Journal::Write(
            kService, "Start", {},
            {{"environment", config.environment == Environment::Sandbox ? "Sandbox" : "Production"},
             {"logLevel", config.logLevel == LogLevel::Verbose ? "Verbose" : "Suppress"},
             {"defaultTracker", config.defaultTracker},
             {"launchDeferredDeeplink", config.launchDeferredDeeplink},
             {"adServices", config.adServices},
             {"idfaReading", config.idfaReading},
             {"skanAttribution", config.skanAttribution}});
    }

    void TrackEvent(const std::string& token, const std::optional<Purchase>& purchase) override {
        Journal::Arguments arguments;
        if (purchase)
            arguments = {{"transactionId", purchase->transactionId},
                         {"productId", purchase->productId},
                         {"revenue", purchase->revenue},
                         {"currency", purchase->currency}};
        // The journal calls this "LogEvent", not by the method's name, so search for that. An
        // event without a purchase has empty arguments.
        Journal::Write(kService, "LogEvent", token, arguments);
    }

    void TrackAdRevenue(const AdRevenue& record) override {
        // A record without a source is still written, with an empty name.
        Journal::Write(kService, "TrackAdRevenue", record.source.value_or(""),
                       {{"network", record.network},
                        {"placement", record.placement},
                        {"unit", record.unit},
                        {"revenue", record.revenue},
                        {"currency", record.currency}});
    }
};

} // namespace
} // namespace Services::Local

std::unique_ptr<Services::Adjust> Services::Adjust::MakeStandIn() {
    return std::make_unique<Local::LocalAdjust>();
}
