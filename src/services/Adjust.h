/*
 * Abstract interface to Adjust, through which the game starts attribution and then reports events,
 * purchases and ad revenue as plain records.
 */
#pragma once

#include "services/Services.h"

#include <optional>
#include <string>

namespace Services {

/// The attribution SDK.
class Adjust : public Interface {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Suppress };

    // The defaults are those of a live build: production, quiet logs and every switch on. A test
    // setup has to change them explicitly.
    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        LogLevel logLevel = LogLevel::Suppress;
        std::string defaultTracker;
        bool launchDeferredDeeplink = true;
        bool adServices = true;
        bool idfaReading = true;
        bool skanAttribution = true;
    };

    struct Purchase {
        std::string transactionId;
        std::string productId;
        double revenue = 0;
        std::string currency;
    };

    struct AdRevenue {
        // No value means that the source is not given, which stays distinct from an empty name.
        std::optional<std::string> source;
        std::string network;
        std::string placement;
        std::string unit;
        double revenue = 0;
        std::string currency;
    };

    static std::unique_ptr<Adjust> MakeStandIn();

    virtual void Start(const Config& config) = 0;
    // Pass nullopt for an event that is not a purchase.
    virtual void TrackEvent(const std::string& token, const std::optional<Purchase>& purchase) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

} // namespace Services
