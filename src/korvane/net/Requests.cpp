/*
 * Runs HTTP exchanges in four forms: a blocking request, a reachability check, a download to a
 * file and a routine that waits frame by frame. The first three go through `Fetch`, which throws
 * for an unsuccessful answer, and their `Invoke` keeps the failure in the action. The routine runs
 * a blocking request on a worker and throws its stored failure from its own frame loop.
 */
#include "korvane/net/Requests.h"

#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "korvane/concurrent/Workers.h"
#include "services/local/Settings.h"

#include <fstream>

namespace Korvane {
namespace {

using namespace Engine;

constexpr const char* kContentType = "Content-Type";
constexpr int kComplete = 100;

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == text.npos;
}

std::string Fetch(const Http::Request& request) {
    Http::Response response = Http::Send(request, Workers::Instance().StopToken());
    if (!response.IsSuccess()) throw KSdkException(Http::StatusName(response.status) + response.body);
    return std::move(response.body);
}

const std::string& ProbeAddress() {
    const auto& probes = Services::Local::Settings::Current().publisher.probeUrls;
    const std::string language = Application::SystemLanguage();
    return language == "fa" ? probes.persian : language == "zh" ? probes.chinese : probes.other;
}

} // namespace

void LogIfUnreadable(const std::string& what, const std::exception_ptr& failure) {
    // An `exception_ptr` can only be examined by throwing it again; the last handler ends every
    // other kind here.
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const UnreadableAnswer& error) {
        Log::Error(what + error.what());
    } catch (...) {
    }
}

std::string HttpRequest::Post(std::string url, std::string json, std::chrono::milliseconds timeout) {
    HttpRequest request;
    request.RequestType = "POST";
    request.URL = std::move(url);
    request.JsonBody = std::move(json);
    request.Timeout = timeout;
    const Text answer = request.InvokeAndGet();
    // `InvokeAndGet` does not throw for a failed exchange, so a missing answer means that the
    // reason is in `Exception`.
    if (!answer) {
        // Any other failure goes on as it is.
        try {
            std::rethrow_exception(request.Exception());
        } catch (const Http::TooLong& error) {
            throw UnreadableAnswer(error.what());
        }
    }
    if (answer->empty()) throw UnreadableAnswer("The answer is empty");
    return *answer;
}

void HttpRequest::Invoke() {
    Record([this] {
        // Without this, a repeated call that fails would leave the earlier answer in place.
        result.reset();
        Http::Request request{.method = RequestType, .url = URL, .headers = Headers, .timeout = Timeout};
        if (!IsBlank(JsonBody)) {
            request.body = JsonBody;
            // Replaces a Content-Type from `Headers`, but only in this request's copy.
            request.headers[kContentType] = "application/json";
        }
        result = Fetch(request);
    });
}

void NetCheckRequest::Invoke() {
    // A failure is this check's answer, not an error: `Attempt` gives null on success, which makes
    // `result` true. `isDone` is set last, so whoever sees it set finds the result ready.
    exception.Set(Attempt([this] {
        Fetch({.url = ProbeAddress(),
               .headers = {{"Connection", "close"}},
               .timeout = std::chrono::milliseconds(TimeoutMs),
               .onData = [](std::string_view) {}});
    }));
    result = !Exception();
    isDone = true;
}

void FileGetRequest::Invoke() {
    // `alive` keeps the object until the worker has finished, so it must already be owned by a
    // `shared_ptr`.
    Workers::Instance().Run([this, alive = shared_from_this()] { Record([this] { Download(); }); });
}

void FileGetRequest::Download() {
    const std::filesystem::path partial = destination.string() + ".part";
    try {
        std::ofstream file;
        // Makes a failed open or write throw, so that it reaches the clean-up below.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(partial, std::ios::binary);
        Fetch({.url = url,
               .timeout = {},
               .onData = [&](std::string_view piece) { file << piece; },
               .onProgress = [this](int percent) { progress = std::min(percent, kComplete - 1); }});
        // Closed by hand because the last flush can fail; the destructor would hide that, and a
        // cut-off file would be renamed.
        file.close();
        std::filesystem::rename(partial, destination);
        progress = kComplete;
    } catch (...) {
        // The stream is already closed by the unwinding. The `error_code` form does not throw, so
        // the first failure is the one that goes on.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

Routine HttpSequence::Exchange() {
    // `HttpRequest::Invoke` would overwrite this header without a word when there is a body.
    if (!IsBlank(JsonBody) && Headers.contains(kContentType))
        throw SequenceException("The header Content-Type is already set");
    const auto request = std::make_shared<HttpRequest>();
    request->RequestType = RequestType;
    request->URL = URL;
    request->JsonBody = JsonBody;
    request->Headers = Headers;
    Workers::Instance().Run([request] { request->Invoke(); });

    while (!request->Done()) {
        if (request->Exception()) std::rethrow_exception(request->Exception());
        co_await Engine::Wait::NextFrame();
    }
    const std::string text = *request->Result();
    co_yield text;
}

} // namespace Korvane
