#pragma once

#include "Quandrel.Core/Http/HttpClient.h"

#include <memory>

namespace Quandrel {

/// Sends requests over the network, on a thread of its own that starts with the first one.
/// Certificates are verified, plain HTTP is allowed only to this machine, and redirects are not followed.
class CurlHttpHandler final : public IHttpHandler {
public:
    /// A longer answer is given up, like one whose connection broke.
    static constexpr std::size_t MaxBodyBytes = std::size_t{16} << 20U;

    CurlHttpHandler();
    ~CurlHttpHandler() override;

    /// Main thread only.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

private:
    class Worker;

    std::unique_ptr<Worker> worker;
};

} // namespace Quandrel
