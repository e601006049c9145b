#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>

/// A blocking client for http and https, with certificates verified. Any thread but the main one.
namespace Engine::Http {

using Headers = std::map<std::string, std::string>;

/// No answer came: a bad address, no connection, a time-out, a cancellation or too long a body.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An answer came, but its body is longer than `Request::maxBodyBytes`.
struct TooLong : Error {
    using Error::Error;
};

struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::optional<std::string> body;
    /// For the whole exchange, in true time; 0 sets no limit.
    std::chrono::milliseconds timeout{100'000};
    /// The longest body that is collected in `Response::body`.
    std::size_t maxBodyBytes = 1 << 20;
    /// When set, takes the body piece by piece instead. What it throws ends the request.
    std::function<void(std::string_view)> onData;
    /// Hears how many percent of the body have come, when its length is known.
    std::function<void(int)> onProgress;
};

struct Response {
    int status = 0;
    std::string body;

    bool IsSuccess() const { return status / 100 == 2; }
};

/// Gives the answer, whatever its status, or throws. A stop request ends it at once.
Response Send(const Request& request, std::stop_token stop = {});

/// "NotFound" for 404; the digits for a code that has no name.
std::string StatusName(int status);

} // namespace Engine::Http
