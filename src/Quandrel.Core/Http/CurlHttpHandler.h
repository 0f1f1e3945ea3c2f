#pragma once

#include "Quandrel.Core/Http/HttpClient.h"

#include <memory>

namespace Quandrel {

/// Sends requests over the network, on a thread of its own that starts with the first one, which also loads the HTTP
/// client library: a game that only talks to the stand-ins in its own process never loads it, nor the dozen that it pulls in.
/// Certificates are verified, plain HTTP is allowed only to this machine, and redirects are not followed. A body that runs past
/// the longest that is read fails with `ReplyTooLongException` as soon as it does.
class CurlHttpHandler final : public IHttpHandler {
public:
    CurlHttpHandler();
    ~CurlHttpHandler() override;

    /// Loads the HTTP client library from `file` and checks that it has every call that requests make. The handler loads
    /// the system's at its first request, and when it cannot, every request fails with the error that this throws:
    /// `HttpRequestException`.
    static void CheckLibrary(const char* file);

    /// Main thread only.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

private:
    class Worker;

    std::unique_ptr<Worker> worker;
};

} // namespace Quandrel
