#pragma once

#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Http/HttpMessages.h"

namespace Quandrel {

/// One link of the way that a request takes: the network, a server within the process, or a handler in front of another.
class IHttpHandler : public virtual Object {
public:
    /// Faults with `HttpRequestException` when no answer comes, and ends cancelled with the token.
    virtual Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) = 0;
};

/// Sends requests through a handler, with default headers and one time-out over the whole exchange.
class HttpClient final : public Object {
public:
    HttpClient(Ref<IHttpHandler> handler, TimeSpan timeout);

    /// Added to each request that does not have them itself.
    HttpHeaders& DefaultRequestHeaders() { return defaultHeaders; }

    /// Ends cancelled with the token or the time-out, even when the handler stays silent.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});

private:
    Ref<IHttpHandler> handler;
    TimeSpan timeout;
    HttpHeaders defaultHeaders;
};

} // namespace Quandrel
