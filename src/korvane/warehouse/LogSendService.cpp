#include "korvane/warehouse/LogSendService.h"

#include "engine/base/Log.h"
#include "korvane/config/KorvaneConfig.h"
#include "korvane/net/Requests.h"
#include "korvane/store/KDataPool.h"
#include "korvane/store/KDeviceInfoRepo.h"
#include "services/local/Settings.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;
using Wrappers = std::vector<DataWrapper>;

constexpr std::size_t kQueueSize = 100;
constexpr auto kFlushPause = 15s;
constexpr auto kSendTimeout = 60s;
constexpr std::string_view kAccepted = "Request processed successfully.";

struct MessageProcessErrorInfo {
    std::string exception;
    std::string data;

    static MessageProcessErrorInfo FromJson(const Json& json) {
        MessageProcessErrorInfo info;
        JsonUtil::Read(json, "exception", info.exception);
        JsonUtil::Read(json, "data", info.data);
        return info;
    }
};

struct BatchProcessResponse {
    std::vector<MessageProcessErrorInfo> errors;

    static BatchProcessResponse FromJson(const Json& json) {
        if (!json.contains("errors")) return {};
        return {JsonUtil::Decode<decltype(errors)>(json["errors"])};
    }
};

const std::string& BaseAddress() {
    return Services::Local::Settings::Current().publisher.warehouseUrl;
}

/// Drops U+0000 to U+001F and U+007F to U+009F; the last of these take two bytes in UTF-8.
std::string WithoutControls(std::string_view text) {
    std::string kept;
    for (const unsigned char byte : text) {
        if (byte >= 0x80 && byte <= 0x9f && kept.ends_with('\xc2'))
            kept.pop_back();
        else if (byte >= 0x20 && byte != 0x7f)
            kept += char(byte);
    }
    return kept;
}

void LogRefusal(const std::string& what, const std::string& response) {
    Engine::Log::Error(what + " has been sent failed with the response of: " + response);
}

void AppendCopies(Wrappers& list, const std::vector<std::shared_ptr<const DataWrapper>>& queued) {
    for (const auto& wrapper : queued)
        list.push_back(*wrapper);
}

} // namespace

void LogWrapper::Post(std::string body) const {
    const std::string answer = WithoutControls(HttpRequest::Post(URL(), std::move(body), kSendTimeout));
    ReadAnswer([&] { ValidateResponse(answer); });
}

DataWrapper::DataWrapper()
    : packageName(KDeviceInfoRepo::Instance().PackageName), platform(KDeviceInfoRepo::Instance().Platform) {}

DataWrapper::DataWrapper(const IFlexLog& message) : DataWrapper() {
    FieldWriter fields;
    message.Write(fields);
    data = fields.Finish();
    clientSendTime = message.CreatedTime();
    event = message.Event();
}

std::string DataWrapper::URL() const {
    return BaseAddress() + "/event-log-v2";
}

void DataWrapper::Send() const {
    if (AnalyticConfigs::Instance()->kCoreAnalyticShouldNotSendLogToServer) return;
    try {
        Post(JsonUtil::ToJson(*this));
    } catch (const UnreadableAnswer&) {
        LogRefusal(event, "");
        throw;
    }
}

void DataWrapper::ValidateResponse(const std::string& response) const {
    if (response != kAccepted) LogRefusal(event, response);
}

Json DataWrapper::ToJson() const {
    return {{"data", data},         {"clientSendTime", clientSendTime},
            {"event", event},       {"packageName", packageName},
            {"platform", platform}, {"URL", URL()}};
}

DataWrapper DataWrapper::FromJson(const Json& json) {
    DataWrapper wrapper;
    JsonUtil::Read(json, "data", wrapper.data);
    JsonUtil::Read(json, "clientSendTime", wrapper.clientSendTime);
    JsonUtil::Read(json, "event", wrapper.event);
    JsonUtil::Read(json, "packageName", wrapper.packageName);
    JsonUtil::Read(json, "platform", wrapper.platform);
    return wrapper;
}

BatchWrapper::BatchWrapper(const Wrappers& wrappers) {
    std::vector<std::string> texts;
    for (const DataWrapper& wrapper : wrappers)
        texts.push_back(JsonUtil::ToJson(wrapper));
    data = JsonUtil::ToJson(texts);
}

std::string BatchWrapper::URL() const {
    return BaseAddress() + "/batch/event-log-v2";
}

void BatchWrapper::ValidateResponse(const std::string& response) const {
    const auto answer = JsonUtil::FromJson<BatchProcessResponse>(response);
    for (const MessageProcessErrorInfo& error : answer.errors)
        LogRefusal(error.data, error.exception);
}

BatchWrapper MessageBatch::Wrap() const {
    Wrappers wrappers;
    for (const auto& message : *this)
        wrappers.emplace_back(*message);
    return BatchWrapper(wrappers);
}

LogSendService::LogSendService() : waitingQueue(kQueueSize) {
    LoadRequests();
    std::make_shared<RepeatAction>([this] { FlushQueue(); }, kFlushPause)->Schedule();
    KGameObj::OnGameStop().Subscribe([this] { SaveRequest(); });
    KGameObj::OnGameEnd().Subscribe([this] { SaveRequest(); });
    KGameObj::OnGameContinue().Subscribe([this] { LoadRequests(); });
}

void LogSendService::Enqueue(DataWrapper wrapper) {
    waitingQueue.Enqueue(std::make_shared<DataWrapper>(std::move(wrapper)));
}

void LogSendService::FlushQueue() {
    const auto sent = waitingQueue.Snapshot();
    if (sent.empty()) return;
    Wrappers batch;
    AppendCopies(batch, sent);
    if (const std::exception_ptr failure = Attempt([&] { BatchWrapper(batch).Send(); })) {
        LogIfUnreadable("[LogSendService] A batch stays queued, as its answer cannot be read: ", failure);
        return;
    }

    const auto wasSent = [&](const auto& head) { return std::ranges::find(sent, head) != sent.end(); };
    while (waitingQueue.TryDequeueIf(wasSent)) {
    }
}

void LogSendService::SaveRequest() {
    KDataPool::Instance().Compute<Wrappers>(CachedRequestList, [this](bool, Wrappers saved) {
        AppendCopies(saved, waitingQueue.Clear());
        return saved;
    });
}

void LogSendService::LoadRequests() {
    // Read one by one, so that a saved message that cannot be read costs no others.
    KDataPool::Instance().ComputeIfPresent<Json>(CachedRequestList, [this](const Json& saved) {
        std::vector<std::shared_ptr<const DataWrapper>> restored;
        std::size_t dropped = saved.is_array() || saved.is_null() ? 0 : 1;
        for (const Json& item : saved.is_array() ? saved : Json::array())
            dropped += bool(Attempt([&] {
                restored.push_back(std::make_shared<DataWrapper>(JsonUtil::Decode<DataWrapper>(item)));
            }));
        if (dropped > 0)
            Engine::Log::Error("[LogSendService] " + std::to_string(dropped) +
                               " saved messages cannot be read and are dropped");
        waitingQueue.EnqueueAll(restored);
        return Json();
    });
}

} // namespace Korvane
