#pragma once

#include "engine/net/Http.h"
#include "korvane/actions/KAction.h"
#include "korvane/actions/Sequence.h"

#include <filesystem>

/// Requests keep their failures instead of throwing them, and the quit cancels them.
namespace Korvane {

/// An answer came, but it is empty or cannot be read.
struct UnreadableAnswer : KSdkException {
    using KSdkException::KSdkException;
};

/// Gives what `read` gives, and turns what it throws into an `UnreadableAnswer`.
template <class Read>
decltype(auto) ReadAnswer(Read&& read) {
    try {
        return std::forward<Read>(read)();
    } catch (const std::exception& error) {
        throw UnreadableAnswer(error.what());
    }
}

/// Writes `what` and the reason to the error log, when `failure` is an `UnreadableAnswer`. Other
/// failures, such as a lost connection, are left to the caller.
void LogIfUnreadable(const std::string& what, const std::exception_ptr& failure);

/// Blocks its thread. Its result is the body of a successful answer; any other answer fails with
/// the status's name followed by the body.
class HttpRequest : public StartActionOf<Text> {
public:
    /// The usual request: posts `json` and gives a body that is not empty, or throws; an
    /// `UnreadableAnswer` for an empty one.
    static std::string Post(std::string url, std::string json,
                            std::chrono::milliseconds timeout = kDefaultTimeout);

    void Invoke() override;

    static constexpr std::chrono::milliseconds kDefaultTimeout = std::chrono::seconds(100);

    std::string RequestType = "GET";
    std::string URL;
    Engine::Http::Headers Headers;
    /// Not sent while it is blank.
    std::string JsonBody;
    std::chrono::milliseconds Timeout = kDefaultTimeout;
};

/// Whether a site that suits the user's language answers. It is done either way.
class NetCheckRequest : public StartActionOf<bool> {
public:
    void Invoke() override;

    int TimeoutMs = 10'000;
};

/// `Invoke` starts a download and returns. The destination is replaced only by a whole file.
class FileGetRequest : public StartAction {
public:
    FileGetRequest(std::string url, std::filesystem::path destination)
        : url(std::move(url)), destination(std::move(destination)) {}

    void Invoke() override;

    /// From 0 to 100, which it reaches only on success.
    std::atomic<int> progress = 0;

private:
    void Download();

    const std::string url;
    const std::filesystem::path destination;
};

/// A request for routines: it never blocks, and yields the answer's text once.
class HttpSequence : public SequenceOf<std::string> {
public:
    HttpSequence(std::string requestType, std::string url, std::string jsonBody = {},
                 Engine::Http::Headers headers = {})
        : RequestType(std::move(requestType)), URL(std::move(url)), JsonBody(std::move(jsonBody)),
          Headers(std::move(headers)) {}

    const std::string RequestType;
    const std::string URL;
    const std::string JsonBody;
    const Engine::Http::Headers Headers;

private:
    RoutinePtr Enumerator() override { return Share(Exchange()); }
    Engine::Routine Exchange();
};

} // namespace Korvane
