/*
 * Sends one HTTP request through libcurl and blocks until it is answered, fails, times out or is
 * stopped. Send checks the address and starts the library, then a Transfer sets its options when
 * built, is driven by Run and detaches itself when destroyed. The body arrives through Receive
 * while Run drives the transfer, so the request's callbacks run on the thread that called Send.
 * Failures are thrown, but a status such as 404 comes back as an ordinary Response.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <memory>

namespace Engine::Http {
namespace {

constexpr long kMaxRedirects = 5;
// The longest single wait. Network activity or a stop request ends it sooner.
constexpr int kPollMilliseconds = 1000;

constexpr std::pair<int, const char*> kStatusNames[] = {{300, "MultipleChoices"},
                                                        {301, "MovedPermanently"},
                                                        {302, "Found"},
                                                        {303, "SeeOther"},
                                                        {304, "NotModified"},
                                                        {307, "TemporaryRedirect"},
                                                        {308, "PermanentRedirect"},
                                                        {400, "BadRequest"},
                                                        {401, "Unauthorized"},
                                                        {402, "PaymentRequired"},
                                                        {403, "Forbidden"},
                                                        {404, "NotFound"},
                                                        {405, "MethodNotAllowed"},
                                                        {406, "NotAcceptable"},
                                                        {407, "ProxyAuthenticationRequired"},
                                                        {408, "RequestTimeout"},
                                                        {409, "Conflict"},
                                                        {410, "Gone"},
                                                        {411, "LengthRequired"},
                                                        {412, "PreconditionFailed"},
                                                        {413, "RequestEntityTooLarge"},
                                                        {414, "RequestUriTooLong"},
                                                        {415, "UnsupportedMediaType"},
                                                        {422, "UnprocessableEntity"},
                                                        {429, "TooManyRequests"},
                                                        {500, "InternalServerError"},
                                                        {501, "NotImplemented"},
                                                        {502, "BadGateway"},
                                                        {503, "ServiceUnavailable"},
                                                        {504, "GatewayTimeout"},
                                                        {505, "HttpVersionNotSupported"}};

// The deleter is an empty type that converts to the cleanup function, so each pointer frees its
// handle without storing anything extra.
template <class T, auto kFree>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kFree), kFree>>;

/// One exchange. It runs on a multi handle because only that can be woken from another thread.
class Transfer {
public:
    // The request is held by reference, and libcurl reads the body in place, so it must outlive
    // the transfer. If an option fails here the destructor does not run, but the members still
    // free their handles.
    explicit Transfer(const Request& request) : request(request) {
        if (!multi || !easy) throw Error("The HTTP client could not be started");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // By default libcurl drops the body of a POST when it follows a 301 or 302.
        Set(CURLOPT_POSTREDIR, long(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
        Set(CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
        // Keeps libcurl from using signals for its timeouts, which does not go well with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a cancelled request still waits for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetContent();
        curl_multi_add_handle(multi.get(), easy.get());
    }
    // The easy handle must leave the multi handle before either is freed. The members then go in
    // reverse order, so the header list, which libcurl only points to, outlives the easy handle.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    Response Run(const std::stop_token& stop) {
        // If a stop was requested already, this runs at once and the first check throws. A wake-up
        // that lands between the check and the poll is not lost, since libcurl makes the next poll
        // return immediately.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        for (int running = 1; running;) {
            if (stop.stop_requested()) throw Error("The request was cancelled");
            Check(curl_multi_perform(multi.get(), &running));
            if (running) Check(curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr));
        }
        // Comes before libcurl's own outcome, which would only say that writing failed and hide
        // the real exception.
        if (failure) std::rethrow_exception(failure);
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        const CURLcode outcome = message ? message->data.result : CURLE_GOT_NOTHING;
        if (outcome != CURLE_OK) throw Error(curl_easy_strerror(outcome));

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {int(status), std::move(body)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = curl_easy_setopt(easy.get(), option, value))
            throw Error(curl_easy_strerror(code));
    }

    static void Check(CURLMcode code) {
        if (code != CURLM_OK) throw Error(curl_multi_strerror(code));
    }

    void AddHeader(const std::string& line) {
        // A line break inside a value would turn one header into two.
        if (line.find_first_of("\r\n") != line.npos) throw Error("A header holds a line break");
        // The old list is released before the reset; otherwise the reset would free the very list
        // that was just extended.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    void SetContent() {
        if (request.body || request.method == "POST") {
            // The explicit size lets a body hold zero bytes. A POST without a body still states a
            // length of 0.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body ? request.body->size() : 0));
            Set(CURLOPT_POSTFIELDS, request.body ? request.body->c_str() : "");
        }
        // CURLOPT_CUSTOMREQUEST changes only the word that is sent. Without this option, libcurl
        // would wait for a body that an answer to HEAD never has.
        if (request.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());

        for (const auto& [name, value] : request.headers)
            AddHeader(name + ": " + value);
        // A bare name takes away a header that the library would add by itself.
        AddHeader("Expect:");
        // For a posted body libcurl would otherwise claim a form's content type.
        if (!request.headers.contains("Content-Type")) AddHeader("Content-Type:");
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    // The unnamed parameter is the size of one item, which libcurl fixes at 1, so the next one
    // counts bytes. An exception must not pass through C code, so it is kept for Run to rethrow,
    // and the error value stops the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        try {
            transfer.Take({data, size});
            return size;
        } catch (...) {
            transfer.failure = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void Take(std::string_view piece) {
        // The limit applies only to a body kept in memory, and is tested before the piece is
        // added. With a limit of 10, pieces of 6 and 4 bytes fit, and one more byte throws.
        received += piece.size();
        if (request.onData)
            request.onData(piece);
        else if (received <= request.maxBodyBytes)
            body += piece;
        else
            throw TooLong("The answer is too long");

        curl_off_t length = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 when the server does not state it, and then no progress is reported.
        // With 512 of 2048 bytes received this reports 25.
        if (request.onProgress && length > 0) request.onProgress(int(100 * received / std::size_t(length)));
    }

    const Request& request;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::string body;
    std::size_t received = 0;
    std::exception_ptr failure;
};

} // namespace

Response Send(const Request& request, std::stop_token stop) {
    // Without a scheme libcurl would guess one.
    if (request.url.find("://") == std::string::npos)
        throw Error("'" + request.url + "' is not an absolute address");
    // Runs once even when several threads send at the same time. A failure is remembered, so later
    // calls throw the same error.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw Error(curl_easy_strerror(started));
    return Transfer(request).Run(stop);
}

std::string StatusName(int status) {
    for (const auto& [code, name] : kStatusNames)
        if (code == status) return name;
    // Codes outside the table come back as digits: 200 gives "200", while 404 gives "NotFound".
    return std::to_string(status);
}

} // namespace Engine::Http
