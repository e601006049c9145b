/*
 * Runs a real HTTP server on a loopback port and drives the SDK against it. The server's threads
 * record each request and pick the answer set for its path, while the test's thread sets answers
 * and takes requests; one mutex guards what they share. The addresses must be written before the
 * SDK starts. Frames then advance on the test's thread, and Settle waits in true time for the
 * workers, so a test that leaves requests hanging from the start uses Await.
 */
#include "SdkFixture.h"

#include "engine/scene/Scenes.h"
#include "korvane/Korvane.h"
#include "korvane/concurrent/Workers.h"
#include "korvane/store/JsonUtil.h"
#include "support/StandIns.h"

#include <httplib.h>

#include <csignal>

namespace Testing {

using namespace std::chrono_literals;

struct Publisher::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the answer is held back, so that a test can see a hanging request
        // arrive.
        requests[request.path].push_back({request.get_header_value("Content-Type"), request.body});
        const Answer answer =
            answers.contains(request.path) ? answers[request.path] : Answer{"nothing here", 404};
        // Waiting gives up the mutex, so other requests and the test can go on. The destructor
        // ends the wait.
        if (answer.manner == Manner::Hangs) closed.wait(lock, [this] { return closing; });
        response.status = answer.status;
        if (answer.manner != Manner::ClosesEarly) return response.set_content(answer.body, "text/plain");
        // One byte more is announced than is sent, and returning false drops the connection:
        // "half" is announced as 5 bytes and ends after 4.
        response.set_content_provider(answer.body.size() + 1, "text/plain",
                                      [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size());
                                          return false;
                                      });
    }

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Answer> answers{{kConfig, {"{}"}},
                                          {kBatch, {R"({"successCount":1,"failCount":0,"errors":[]})"}},
                                          {kSingle, {"Request processed successfully.\r\n"}}};
    std::map<std::string, std::vector<Request>> requests;
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

Publisher::Publisher() : state(std::make_unique<State>()) {
    // Writing to a socket that the client has closed would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    const auto handle = std::bind_front(&State::Handle, state.get());
    state->server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::jthread([this] { state->server.listen_after_bind(); });
    // The server must be running before a request or a stop can reach it.
    while (!state->server.is_running())
        std::this_thread::yield();
}

Publisher::~Publisher() {
    {
        // Hanging handlers must be let go before the server stops, or the join below would wait
        // for them for ever.
        std::scoped_lock lock(state->mutex);
        state->closing = true;
    }
    state->closed.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string Publisher::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(state->port).append(path);
}

void Publisher::Set(const std::string& path, Answer answer) {
    std::scoped_lock lock(state->mutex);
    state->answers[path] = std::move(answer);
}

std::vector<Publisher::Request> Publisher::Take(const std::string& path) {
    std::scoped_lock lock(state->mutex);
    return std::exchange(state->requests[path], {});
}

bool Publisher::HasRequest(const std::string& path) {
    std::scoped_lock lock(state->mutex);
    return !state->requests[path].empty();
}

void SdkFixture::PointAtPublisher() {
    const std::string probe = publisher.Url("/probe");
    const Json addresses = {{"warehouseUrl", publisher.Url()},
                            {"abTestUrl", publisher.Url()},
                            {"probeUrls", {{"fa", probe}, {"zh", probe}, {"other", probe}}}};
    WriteServices(Json{{"publisher", addresses}}.dump());
}

void SdkFixture::BeginSdk() {
    PointAtPublisher();
    Korvane::RegisterSdk();
    Engine::Scenes::Register("Empty", [](Engine::Node&) {});
    runtime->Start(0);
}

void SdkFixture::StartSdk() {
    BeginSdk();
    Settle();
}

void SdkFixture::StartApp() {
    PointAtPublisher();
    Launch();
    Settle();
}

void SdkFixture::RestartSdk() {
    Restart();
    StartSdk();
}

void SdkFixture::Settle(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames();
        while (!Korvane::Workers::Instance().IsIdle())
            std::this_thread::sleep_for(200us);
    }
}

void SdkFixture::Flush() {
    Engine::Time::ShiftWall(15s);
    Settle(5);
}

void SdkFixture::Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        RunFrames();
        std::this_thread::sleep_for(1ms);
    }
}

std::vector<Korvane::Json> SdkFixture::TakeMessages(std::string_view event, const std::string& path) {
    using namespace Korvane::JsonUtil;
    std::vector<Korvane::Json> messages;
    for (const Publisher::Request& request : publisher.Take(path)) {
        EXPECT_EQ(request.contentType, "application/json");
        using Texts = std::vector<std::string>;
        // A batch is an array of strings, each holding a wrapper as JSON text; a single post is
        // one such wrapper. The wrapper's "data" is once more JSON text and needs its own parse.
        // An empty event name takes every message, and otherwise those of other events are
        // dropped.
        for (const std::string& text :
             path == Publisher::kBatch ? FromJson<Texts>(request.body) : Texts{request.body})
            if (const Korvane::Json wrapper = Parse(text); event.empty() || wrapper.at("event") == event)
                messages.push_back(Parse(wrapper.at("data").get<std::string>()));
    }
    return messages;
}

} // namespace Testing
