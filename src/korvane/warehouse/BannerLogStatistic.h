#pragma once

#include "korvane/concurrent/KConcurrentDict.h"
#include "korvane/warehouse/LogSendService.h"

namespace Korvane {

struct BannerKey {
    std::string AdWhere;
    std::string AdPrecision;
    std::string AdCountry;
    std::string AdNetwork;
    std::string AdMediation;

    auto operator<=>(const BannerKey&) const = default;
};

struct BannerValue {
    double AdRev = 0;
    /// The latest that was given.
    std::optional<double> AdLtv;
};

/// Sums banner impressions by placement and source, and sends the sums at each stop. Any thread.
class BannerLogStatistic : public KSingleton<BannerLogStatistic> {
public:
    BannerLogStatistic();

    void Log(std::string adWhere, std::string adPrecision, std::string adCountry, double adRev,
             std::string adNetwork, std::string adMediation, std::optional<double> adLtv = {});

    /// Takes the sums out, as one ad message each.
    BatchWrapper FlushCountMap();

private:
    KConcurrentDict<BannerKey, BannerValue> cache;
};

} // namespace Korvane
