#pragma once

#include "Quandrel.Core/Http/HttpClient.h"

#include <memory>

namespace Quandrel {

/// Sends requests over the network, on a thread of its own that starts with the first one.
/// Certificates are verified, plain HTTP is allowed only to this machine, and redirects are not followed. A body that runs past
/// the longest that is read fails with `ReplyTooLongException` as soon as it does.
class CurlHttpHandler final : public IHttpHandler {
public:
    CurlHttpHandler();
    ~CurlHttpHandler() override;

    /// Main thread only.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

private:
    class Worker;

    std::unique_ptr<Worker> worker;
};

} // namespace Quandrel
