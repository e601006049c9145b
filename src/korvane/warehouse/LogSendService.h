#pragma once

#include "korvane/concurrent/KQueue.h"
#include "korvane/concurrent/Workers.h"
#include "korvane/store/JsonFwd.h"
#include "korvane/warehouse/BasicLog.h"

namespace Korvane {

/// A payload on its way to the warehouse.
class LogWrapper {
public:
    virtual ~LogWrapper() = default;

    virtual std::string URL() const = 0;
    /// Blocks. Throws when no usable answer comes; what the warehouse refuses is only logged.
    virtual void Send() const = 0;

    std::string data;

protected:
    void Post(std::string body) const;

private:
    virtual void ValidateResponse(const std::string& response) const = 0;
};

/// One message, with its delivery facts.
class DataWrapper final : public LogWrapper {
public:
    explicit DataWrapper(const IFlexLog& message);

    std::string URL() const override;
    /// Does nothing while `kCoreAnalyticShouldNotSendLogToServer` is on.
    void Send() const override;

    Json ToJson() const;
    static DataWrapper FromJson(const Json& json);

    /// When the message was made.
    std::int64_t clientSendTime = 0;
    std::string event;
    std::string packageName;
    std::string platform;

private:
    DataWrapper();
    void ValidateResponse(const std::string& response) const override;
};

class BatchWrapper final : public LogWrapper {
public:
    explicit BatchWrapper(const std::vector<DataWrapper>& wrappers);

    std::string URL() const override;
    void Send() const override { Post(data); }

private:
    void ValidateResponse(const std::string& response) const override;
};

struct MessageBatch : std::vector<std::unique_ptr<BaseKorvaneLog>> {
    BatchWrapper Wrap() const;
    void Send() const { Wrap().Send(); }
};

/// Sends at once, on a thread of its own, and drops a failure. For the moment of a stop.
template <std::derived_from<LogWrapper> Wrapper>
void SendUrgently(Wrapper wrapper) {
    Workers::Instance().RunUrgently([wrapper = std::move(wrapper)] { wrapper.Send(); });
}

/// The upload queue. It keeps the newest hundred or so messages, sends them as one batch every
/// 15 seconds, and lies in the store while the game is stopped and between runs. Any thread.
class LogSendService : public KSingleton<LogSendService> {
public:
    static constexpr const char* CachedRequestList = "Request_Queue";

    LogSendService();

    void Enqueue(DataWrapper wrapper);

    /// Blocks. After a failure everything stays queued.
    void FlushQueue();

    /// Moves the queue to the end of the saved list, and the saved list to the end of the queue.
    void SaveRequest();
    void LoadRequests();

private:
    /// By pointer, so that a flush can tell the very ones that it sent.
    KLimitQueue<std::shared_ptr<const DataWrapper>> waitingQueue;
};

} // namespace Korvane
