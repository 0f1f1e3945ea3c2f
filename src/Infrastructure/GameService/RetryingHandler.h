#pragma once

#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <string>

/// The client of the service that records matches and runs the star league.
namespace Quandrel::Games::Vtx::Infrastructure::GameService {

/// Numbers each request to the game service, signs it with the account's token, and tries it up to three times.
/// Only a reply with a success status comes back; every other ends in an exception.
class RetryingHandler final : public IHttpHandler {
public:
    /// The entry of its store that holds the last number.
    static constexpr auto RequestNumberKey = "RequestNumber";

    RetryingHandler(Ref<IHttpHandler> innerHandler, Ref<IIdTokenProvider> idTokenProvider, Ref<ILocalNameValueStore> localStore);

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

private:
    Task<HttpResponse> TrySendAsync(int attempt, HttpRequest request, int requestNumber, CancellationToken token);

    /// Returns when another attempt may follow.
    Task<> HandleUnsuccessfulResponse(int attempt, std::string uri, int status, CancellationToken token);
    void ThrowIfRefused(const std::string& uri, int status) const;

    Ref<IHttpHandler> innerHandler;
    Ref<IIdTokenProvider> idTokenProvider;
    Ref<ILocalNameValueStore> localStore;
    Ref<IQdLogger> logger;
};

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
