/*
 * Serves typed, read-only views of the downloaded A/B-test configuration. A pull asks the service,
 * saves the answer through `KConfigRepo`, empties the cache and then schedules an event for the
 * main thread. The next request for a view builds it from the saved values and caches it by its
 * type. The analytics switches are held apart from that cache, so they change at the event and not
 * at the pull itself.
 */
#include "korvane/config/KorvaneConfig.h"

#include "engine/base/Log.h"
#include "korvane/actions/MainThreadAction.h"
#include "korvane/concurrent/KConcurrentDict.h"
#include "korvane/config/KConfigRepo.h"
#include "korvane/net/Requests.h"

namespace Korvane {
namespace {

struct State {
    KConcurrentDict<std::type_index, std::shared_ptr<const KorvaneConfig>> cache;
    std::mutex locker;
    std::atomic<ExecState> updateFromNet = ExecState::NotStarted;
    KEvent onUpdateFromNet;

    std::mutex analyticsMutex;
    std::shared_ptr<const AnalyticConfig> analytics;
};

} // namespace

template <class T>
void ConfigValues::Read(const std::string& key, T& field) const {
    // A value of another type throws before the assignment, so `field` still holds its default
    // here.
    if (Attempt([&] { JsonUtil::Read(configs, key, field); }))
        Engine::Log::Error("[KorvaneConfig] The value of " + key +
                           " has the wrong type; its default is used");
}

// The template's body is visible in this source only, so reading a field of another type needs its
// own line here, or it will not link.
template void ConfigValues::Read(const std::string&, bool&) const;
template void ConfigValues::Read(const std::string&, int&) const;
template void ConfigValues::Read(const std::string&, double&) const;
template void ConfigValues::Read(const std::string&, std::string&) const;

Engine::Routine KorvaneConfig::KConfigInit::Init() {
    const auto pull = std::make_shared<UnitAction>(UpdateFromWeb);
    pull->Schedule();
    // Only `Done` is looked at, so start-up relies on `UpdateFromWeb` keeping its failures in.
    while (!pull->Done())
        co_await Engine::Wait::NextFrame();
}

void KorvaneConfig::KConfigInit::UpdateFromWeb() {
    State& state = PerRun<State>();
    const std::exception_ptr failure = Attempt([&] {
        const ConfigRequest request;
        // Held for the whole exchange, so a second pull waits until the first has saved its answer
        // and cleared the cache.
        std::scoped_lock lock(state.locker);
        state.updateFromNet = ExecState::Processing;
        ConfigResponse response = request.Connect();
        state.updateFromNet = ExecState::Succeed;
        KConfigRepo::Save(std::move(response));
        // Must follow `Save`: if it were cleared earlier, the cache could be filled again from the
        // old values.
        state.cache.Clear();
    });
    if (failure) state.updateFromNet = ExecState::Failed;
    LogIfUnreadable("[KorvaneConfig] The last good configuration stays, as the answer cannot be read: ",
                    failure);
    if (!failure) std::make_shared<MainThreadAction>([] { OnUpdateFromNet().Raise(); })->Schedule();
}

ExecState KorvaneConfig::UpdateFromNet() {
    return PerRun<State>().updateFromNet;
}

KEvent& KorvaneConfig::OnUpdateFromNet() {
    return PerRun<State>().onUpdateFromNet;
}

Text KorvaneConfig::RunningAbTesting() {
    return KConfigRepo::RunningAbTesting();
}

std::shared_ptr<const KorvaneConfig>
KorvaneConfig::Cached(std::type_index type, const std::function<std::shared_ptr<KorvaneConfig>()>& make) {
    const auto build = [&] {
        const std::shared_ptr<KorvaneConfig> config = make();
        // `ConfigValues` only refers to the JSON, so it must not outlive this call.
        config->Read(ConfigValues(KConfigRepo::Configs()));
        return config;
    };
    return *PerRun<State>().cache.ComputeIfAbsent(type, build).second;
}

void AnalyticConfig::Read(const ConfigValues& values) {
    values.Read("kCoreAnalyticShouldNotSendLogToServer", kCoreAnalyticShouldNotSendLogToServer);
    values.Read("kCoreAnalyticActionLogEnable", kCoreAnalyticActionLogEnable);
}

std::shared_ptr<const AnalyticConfig> AnalyticConfigs::Instance() {
    State& state = PerRun<State>();
    std::scoped_lock lock(state.analyticsMutex);
    if (!state.analytics) state.analytics = KorvaneConfig::Instance<AnalyticConfig>();
    return state.analytics;
}

void AnalyticConfigs::AssignEvent() {
    KorvaneConfig::OnUpdateFromNet().Subscribe([] {
        State& state = PerRun<State>();
        std::scoped_lock lock(state.analyticsMutex);
        // The pull cleared the cache before it raised the event, so this does not fetch the view
        // from before it.
        state.analytics = KorvaneConfig::Instance<AnalyticConfig>();
    });
}

} // namespace Korvane
