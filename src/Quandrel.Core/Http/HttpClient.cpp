/*
 * Adds default headers to a request and passes it to the handler under one deadline that joins the
 * caller's token with the time-out.
 */
#include "Quandrel.Core/Http/HttpClient.h"

#include "Quandrel.Core/Lifetime/Scope.h"

#include <utility>

namespace Quandrel {

HttpClient::HttpClient(Ref<IHttpHandler> handler, TimeSpan timeout) : handler(std::move(handler)), timeout(timeout) {}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    request.Timeout = timeout;
    for (const auto& [name, value] : defaultHeaders) {
        // A header that the request sets itself wins over the default.
        if (!request.Headers.Find(name)) {
            request.Headers.Add(name, value);
        }
    }

    const CancellationTokenSource deadline(timeout);
    const CompleteToken link = token.Register([deadline] { deadline.Cancel(); });

    const LocalScope exchange;
    exchange->Join([deadline, link] {
        link.Complete();
        deadline.Dispose();
    });

    // A token that is already cancelled ends here, before the handler sees the request.
    deadline.Token().ThrowIfCancellationRequested();
    // The handler gets the joined token, and `WaitAsync` ends the wait on it even if the handler
    // does not react.
    co_return co_await handler->SendAsync(std::move(request), deadline.Token()).WaitAsync(deadline.Token());
}

} // namespace Quandrel
