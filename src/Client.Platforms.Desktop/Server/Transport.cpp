#include "Client.Platforms.Desktop/Server/Transport.h"

#include "Client.Platforms.Desktop/Server/StandInServer.h"
#include "Quandrel.Core/Http/CurlHttpHandler.h"
#include "Quandrel.Core/Threading/SerialWorker.h"

#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using Infrastructure::GameSettings;
using Reply = StandInServer::Reply;

/// Hands requests to the stand-in server, and ends them as the network would.
class InProcessHandler final : public IHttpHandler {
public:
    explicit InProcessHandler(Ref<GameSettings> settings) : settings(std::move(settings)) {}

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override {
        // Starting within a pass of the main thread's queue makes the frame of the answer the same in every run.
        co_await Task<>::Yield();
        Reply reply = co_await Ask(request).WaitAsync(token);

        if (std::holds_alternative<StandInServer::Silence>(reply)) {
            co_await Task<>::Delay(request.Timeout, token);
            throw OperationCanceledException();
        }

        HttpResponse* const response = std::get_if<HttpResponse>(&reply);
        if (response == nullptr) {
            throw HttpRequestException("The connection to the stand-in server was closed.");
        }
        if (response->Body.size() > HttpResponse::MaxBodyBytes) {
            throw ReplyTooLongException();
        }
        co_return std::move(*response);
    }

private:
    /// The server's file work stays off the main thread, on a thread of the transport's own that takes the requests one
    /// after another, which keeps their order.
    Task<Reply> Ask(const HttpRequest& request) {
        const StandInServer server(settings->ServicesDir());
        const auto conditions = ServerConditions::From(*settings);
        return requests.Run<Reply>([=] { return server.Handle(request, conditions); });
    }

    Ref<GameSettings> settings;
    SerialWorker requests; ///< Last, so that going away waits for the requests while the rest is still there.
};

class Router final : public IHttpHandler {
public:
    explicit Router(Ref<GameSettings> settings) : standIn(Make<InProcessHandler>(std::move(settings))) {}

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override {
        const Infrastructure::RuntimeSettings defaults;
        const bool isForStandIn = request.Uri.starts_with(defaults.ServiceUrl) || request.Uri.starts_with(defaults.FunctionsUrl);
        return (isForStandIn ? standIn : network)->SendAsync(std::move(request), token);
    }

private:
    Ref<IHttpHandler> standIn;
    Ref<IHttpHandler> network = Make<CurlHttpHandler>();
};

} // namespace

Ref<IHttpHandler> CreateTransport(Ref<GameSettings> settings) {
    return Make<Router>(std::move(settings));
}

} // namespace Quandrel::Games::Vtx::Desktop
