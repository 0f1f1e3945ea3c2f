/*
 * Sends a request under a running number and turns the HTTP status of the answer into a response,
 * another attempt or an exception. SendAsync takes the number from the local store and runs the
 * loop; Attempt signs and sends one copy of the request and stores the number that the server
 * reports. Exceptions from the transport are not caught here, so they end the loop at once.
 */
#include "Infrastructure/Storage/Remote/RetryingHandler.h"

#include "Common.Contracts/QdHttpHeaders.h"
#include "Infrastructure/Storage/Remote/BackupExceptions.h"
#include "Quandrel.Core/Http/HttpStatus.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx::Infrastructure::Remote {

namespace {

// Multiplied by the attempt's number: 250 ms after the first failure and 500 ms after the second.
// The third throws without waiting.
constexpr int BackOffInMs = 250;
constexpr int MaxAttempts = 3;

constexpr int TokenInvalid = HttpStatus::Unauthorized;
constexpr int TokenExpired = HttpStatus::Forbidden;
constexpr int OutOfSequence = HttpStatus::UnprocessableEntity;

} // namespace

Arg StatusCodeArg(const HttpResponse& response) {
    return Arg::String("status_code", Format("{0} {1}", response.StatusCode, response.StatusName()));
}

Task<HttpResponse> RetryingHandler::SendAsync(HttpRequest request, CancellationToken token) {
    // The server can set the count to anything, so it wraps rather than overflows.
    const auto requestCount = static_cast<int>(std::int64_t{localStore->GetInt(RequestCountKey)} + 1);
    // Stored before sending, so a request that fails still uses up its number. All its attempts
    // carry the same one.
    localStore->SetInt(RequestCountKey, requestCount);
    request.Headers.Set(Contracts::QdHttpHeaders::REQUEST_COUNT, std::to_string(requestCount));

    for (int attempt = 1;; ++attempt) {
        HttpResponse response = co_await Attempt(request, attempt, requestCount, token);
        const int status = response.StatusCode;

        // The three special codes are client errors as well, so they must be tested before the
        // branch that returns client errors to the caller.
        if (status == TokenExpired) {
            logger->Warning("Bearer token expired.");
            // The next attempt follows without a delay and asks for the token again. A third 403
            // also reports the token as invalid.
            tokens->ForceRefresh();
            if (attempt == MaxAttempts) {
                tokens->ReportInvalid();
                throw QdIdTokenExpiredException(request.Uri, status);
            }
        } else if (status == TokenInvalid) {
            tokens->ReportInvalid();
            throw QdInvalidSecurityTokenException(request.Uri, status);
        } else if (status == OutOfSequence) {
            throw QdRequestOutOfSequenceException(request.Uri);
        } else if (response.IsSuccessStatusCode() || HttpStatus::IsClientError(status)) {
            co_return response;
        } else if (attempt == MaxAttempts) {
            throw QdHttpRequestException(request.Uri, status, "HTTP request failed.");
        } else {
            co_await Task<>::Delay(QdTime::Ms(attempt * BackOffInMs), token);
        }
    }
}

// The request comes by value, so moving it into the transport leaves the caller's copy whole for
// the next attempt.
Task<HttpResponse> RetryingHandler::Attempt(HttpRequest request, int attempt, int requestCount, CancellationToken token) {
    request.Headers.Set("Authorization", "Bearer " + co_await tokens->Get());
    // Getting the token may take a while, so a cancellation in that time stops the request before
    // it is sent.
    token.ThrowIfCancellationRequested();
    logger->Info(Format("Starting request attempt: {0}", attempt),
                 {Arg::Int("request_count", requestCount), Arg::String("uri", request.Uri)});

    const Stopwatch stopwatch;
    HttpResponse response = co_await inner->SendAsync(std::move(request), token);

    const auto serverCount = response.Headers.Find(Contracts::QdHttpHeaders::REQUEST_COUNT).and_then(TryParseInt);
    // The server's number wins: after sending 5 and hearing 9, the next request is 10. A missing
    // or unreadable header leaves the stored number alone.
    if (serverCount) {
        localStore->SetInt(RequestCountKey, *serverCount);
    }

    logger->Info(Format("Response for request attempt: {0}", attempt),
                 {Arg::Long("duration", stopwatch.Elapsed().Ticks() / TimeSpan::TicksPerMillisecond),
                  Arg::Of("request_count", serverCount), StatusCodeArg(response)});
    co_return response;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote
