#pragma once

#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::Remote {

/// Numbers each request to the backup functions, signs it with the account's token, and tries it up to three times.
/// These functions answer 403 to an expired token and 401 to an invalid one; the game service gives both other meanings.
class RetryingHandler final : public IHttpHandler {
public:
    /// Where the number of the last request is kept, in the backup's scope.
    static constexpr auto RequestCountKey = "RequestCount";

    RetryingHandler(Ref<IHttpHandler> inner, Ref<IQdLogger> logger, Ref<IIdTokenProvider> tokens,
                    Ref<ILocalNameValueStore> localStore)
        : inner(std::move(inner)), logger(std::move(logger)), tokens(std::move(tokens)), localStore(std::move(localStore)) {}

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

private:
    Task<HttpResponse> Attempt(HttpRequest request, int attempt, int requestCount, CancellationToken token);

    Ref<IHttpHandler> inner;
    Ref<IQdLogger> logger;
    Ref<IIdTokenProvider> tokens;
    Ref<ILocalNameValueStore> localStore;
};

/// "404 NotFound", for the log.
Arg StatusCodeArg(const HttpResponse& response);

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote
