#pragma once

#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel {

/// Header fields in the order of adding. Names match without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    /// Both throw `std::invalid_argument` for a line break, which would forge further fields.
    void Add(std::string name, std::string value);
    void Set(std::string name, std::string value);

    /// The first value under the name.
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    std::vector<Field> fields;
};

struct HttpRequest {
    static HttpRequest Get(std::string uri);

    /// An empty text gives a request without a body.
    static HttpRequest PostJson(std::string uri, std::string json);

    std::string Method = "GET";
    std::string Uri;
    HttpHeaders Headers;
    std::string Body;
    TimeSpan Timeout = QdTime::Secs(100); // in real time; the client sets it
};

/// An answer of any status, with its whole body, already decompressed.
struct HttpResponse {
    /// A longer body is given up as it arrives. The game's longest replies, two full leaderboards, are under a fifth of this;
    /// one of this length still costs the main thread a few milliseconds, as each layer that awaits it takes a copy.
    static constexpr std::size_t MaxBodyBytes = std::size_t{1} << 20U;

    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode < 300; }

    /// The status by name, such as "ServiceUnavailable"; the number for an unusual one.
    std::string StatusName() const;

    int StatusCode = 200;
    HttpHeaders Headers;
    std::string Body;
};

/// No answer came: the host is unknown or unreachable, the connection broke, or its certificate is not trusted.
class HttpRequestException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The answer's body ran past `HttpResponse::MaxBodyBytes`, so it was given up unread.
class ReplyTooLongException : public HttpRequestException {
public:
    ReplyTooLongException();
};

} // namespace Quandrel
