#pragma once

#include "korvane/store/JsonFwd.h"
#include "support/GameFixture.h"

#include <memory>

namespace Testing {

/// The publisher's two services, as a real HTTP server on loopback.
class Publisher {
public:
    static constexpr const char* kConfig = "/kapigateway/abtestingservice/sdk-request/get-config";
    static constexpr const char* kBatch = "/batch/event-log-v2";
    static constexpr const char* kSingle = "/event-log-v2";

    enum class Manner { Answers, Hangs, ClosesEarly };

    struct Answer {
        std::string body;
        int status = 200;
        Manner manner = Manner::Answers;
    };

    struct Request {
        std::string contentType;
        std::string body;
    };

    Publisher();
    ~Publisher();

    std::string Url(std::string_view path = {}) const;
    void Set(const std::string& path, Answer answer);

    /// The requests to `path` since they were last taken.
    std::vector<Request> Take(const std::string& path);
    bool HasRequest(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The SDK, pointed at a `Publisher`.
class SdkFixture : public GameFixture {
public:
    /// Starts the SDK alone, in an empty scene, or the whole game. `Settle` then lets it finish.
    void BeginSdk();
    void StartSdk();
    void StartApp();
    void RestartSdk();

    /// Runs frames, and after each one waits for the workers.
    void Settle(int frames = 20);
    /// Lets the pause between two uploads pass.
    void Flush();
    /// Runs frames until something that takes true time has happened.
    void Await(const std::function<bool()>& condition);

    /// The messages of one event among those that were posted to `path`.
    std::vector<Korvane::Json> TakeMessages(std::string_view event,
                                            const std::string& path = Publisher::kBatch);

    std::filesystem::path StoreFile() const { return options.dataFolder / "data/Sdk/Data.txt"; }

    ~SdkFixture() override { Quit(); }

    Publisher publisher;

private:
    void PointAtPublisher();
};

} // namespace Testing
