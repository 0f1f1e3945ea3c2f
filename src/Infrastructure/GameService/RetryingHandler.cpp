/*
 * Sends game service requests through an inner handler, with a sequence number and a bearer token
 * in the headers. SendAsync takes one number per request and loops over the attempts. TrySendAsync
 * makes a single attempt and notes a higher number in the reply. For a reply without success,
 * HandleUnsuccessfulResponse either throws, which ends the loop, or returns, which lets it go on.
 * The last number lives in the local store, which carries it from one request to the next.
 */
#include "Infrastructure/GameService/RetryingHandler.h"

#include "Common.Contracts/QdHttpHeaders.h"
#include "Infrastructure/Storage/Remote/BackupExceptions.h"
#include "Infrastructure/Storage/Remote/RetryingHandler.h"
#include "Quandrel.Core/Http/HttpStatus.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Time/Clock.h"

#include <optional>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

namespace {

constexpr int MaxAttempts = 3;
// Multiplied by the attempt's number: 100 ms after the first attempt, 200 ms after the second, and
// no wait after the third.
constexpr int BackOffInMs = 100;

// Empty when the reply has no such header or its text is not a number.
std::optional<int> GetResponseNumber(const HttpResponse& response) {
    return response.Headers.Find(Contracts::QdHttpHeaders::REQUEST_NUMBER).and_then(TryParseInt);
}

} // namespace

RetryingHandler::RetryingHandler(Ref<IHttpHandler> innerHandler, Ref<IIdTokenProvider> idTokenProvider,
                                 Ref<ILocalNameValueStore> localStore)
    : innerHandler(std::move(innerHandler)),
      idTokenProvider(std::move(idTokenProvider)),
      localStore(std::move(localStore)),
      logger(QdLog::GetForTag("GameService_Client_RetryingHandler")) {}

Task<HttpResponse> RetryingHandler::SendAsync(HttpRequest request, CancellationToken token) {
    // The service can raise the number to anything, so it wraps rather than overflows.
    const auto requestNumber = static_cast<int>(std::int64_t{localStore->GetInt(RequestNumberKey)} + 1);
    // Stored before anything is sent, so a request that fails still uses up its number. With 41 in
    // the store this request is 42, and each of its attempts carries 42.
    localStore->SetInt(RequestNumberKey, requestNumber);
    request.Headers.Set(Contracts::QdHttpHeaders::REQUEST_NUMBER, std::to_string(requestNumber));

    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        // The request is passed by value: each attempt signs and moves away its own copy, and the
        // loop keeps the original for the next. An exception from the attempt is not caught here,
        // so only a reply can lead to a retry.
        HttpResponse response = co_await TrySendAsync(attempt, request, requestNumber, token);
        if (response.IsSuccessStatusCode()) {
            co_return response;
        }
        co_await HandleUnsuccessfulResponse(attempt, request.Uri, response.StatusCode, token);
    }
    // Reached when the last reply is neither a 401 nor a refusal, for example a 503, because those
    // two throw inside the loop.
    throw QdException(Format("Unable to send request after {0} attempts.", MaxAttempts));
}

Task<HttpResponse> RetryingHandler::TrySendAsync(int attempt, HttpRequest request, int requestNumber, CancellationToken token) {
    // Asked for anew on each attempt, so that a retry after a 401 can pick up the refreshed token.
    request.Headers.Set("Authorization", "Bearer " + co_await idTokenProvider->Get());
    // Waiting for the token may take time, and a cancellation in that time ends the attempt before
    // anything is sent.
    token.ThrowIfCancellationRequested();

    // Made before the request is moved into the inner handler, because the log line after the
    // reply needs it too.
    const Arg uri = Arg::String("uri", request.Uri);
    // The lines are formatted only for a log that takes them.
    if (logger->Takes(LogSeverity::Debug)) {
        logger->Debug(Format("Starting request {0} attempt: {1}", requestNumber, attempt),
                      {Arg::Int("request_number", requestNumber), uri});
    }

    const Stopwatch stopwatch;
    HttpResponse response = co_await innerHandler->SendAsync(std::move(request), token);

    const std::optional<int> responseNumber = GetResponseNumber(response);
    // An empty optional compares as less than any number, so a reply without the header leaves the
    // store alone. If request 42 is answered with 50, the store takes 50 and the next request goes
    // out as 51.
    if (responseNumber > requestNumber) {
        localStore->SetInt(RequestNumberKey, *responseNumber);
    }

    if (logger->Takes(LogSeverity::Debug)) {
        logger->Debug(Format("Response for request {0} attempt: {1}", requestNumber, attempt),
                      {Arg::Long("duration", stopwatch.Elapsed().Ticks() / TimeSpan::TicksPerMillisecond),
                       Arg::Of("response_number", responseNumber), Remote::StatusCodeArg(response), uri});
    }
    co_return response;
}

Task<> RetryingHandler::HandleUnsuccessfulResponse(int attempt, std::string uri, int status, CancellationToken token) {
    const bool isLastAttempt = attempt == MaxAttempts;

    if (status == HttpStatus::Unauthorized) {
        logger->Warning("Bearer token expired or is invalid.");
        idTokenProvider->ForceRefresh();
        if (isLastAttempt) {
            idTokenProvider->ReportInvalid();
            throw Remote::QdIdTokenExpiredException(uri, status);
        }
        // Leaves before the back-off, so a retry with a new token follows without delay.
        co_return;
    }

    // Comes before the wait, so that a refusal ends the request at once.
    ThrowIfRefused(uri, status);
    if (!isLastAttempt) {
        co_await Task<>::Delay(QdTime::Ms(attempt * BackOffInMs), token);
    }
}

void RetryingHandler::ThrowIfRefused(const std::string& uri, int status) const {
    // Returns the exception instead of throwing it, so that the throw stands in each case and
    // visibly ends it.
    const auto logged = [this](const std::string& reason) {
        logger->Info(reason);
        return QdException(reason);
    };

    switch (status) {
    case HttpStatus::Forbidden: throw logged("This device is not the active device for this user.");
    case HttpStatus::NotAcceptable:
        logger->Info("Either the API key or user agent was wrong. It won't improve by retrying.");
        throw QdException("Either the API key or user agent was wrong.");
    case HttpStatus::UnprocessableEntity:
        logger->Info("This request is older than a request already processed and has been rejected.");
        throw Remote::QdRequestOutOfSequenceException(uri);
    case HttpStatus::UpgradeRequired: throw logged("This client version is no longer supported.");
    case HttpStatus::TooManyRequests: throw logged("A previous request is still being processed.");
    case HttpStatus::InsufficientStorage:
        throw logged("The server previously processed this request but can no longer provide the response.");
    default:
        // Other client errors end the request as well. The remaining statuses, such as 500, fall
        // out of the switch and may be tried again.
        if (HttpStatus::IsClientError(status)) {
            throw Remote::QdHttpRequestException(uri, status, "HTTP request failed.");
        }
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
