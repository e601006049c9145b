#include "korvane/warehouse/BannerLogStatistic.h"

#include "korvane/base/KGameObj.h"
#include "korvane/warehouse/Messages.h"

namespace Korvane {

BannerLogStatistic::BannerLogStatistic() {
    KGameObj::OnGameStop().Subscribe([this] { SendUrgently(FlushCountMap()); });
}

void BannerLogStatistic::Log(std::string adWhere, std::string adPrecision, std::string adCountry,
                             double adRev, std::string adNetwork, std::string adMediation,
                             std::optional<double> adLtv) {
    const BannerKey key{std::move(adWhere), std::move(adPrecision), std::move(adCountry),
                        std::move(adNetwork), std::move(adMediation)};
    cache.Compute(key, [&](const std::optional<BannerValue>& old) {
        const BannerValue sum = old.value_or(BannerValue());
        return BannerValue{sum.AdRev + adRev, adLtv ? adLtv : sum.AdLtv};
    });
}

BatchWrapper BannerLogStatistic::FlushCountMap() {
    MessageBatch batch;
    for (const auto& entry : cache.Snapshot()) {
        const BannerKey& key = entry.first;
        if (const std::optional<BannerValue> sum = cache.Remove(key))
            batch.push_back(std::make_unique<KAdLog>(AdType::Banner, key.AdWhere, key.AdPrecision,
                                                     key.AdCountry, sum->AdRev, key.AdNetwork,
                                                     key.AdMediation, 0, sum->AdLtv));
    }
    return batch.Wrap();
}

} // namespace Korvane
