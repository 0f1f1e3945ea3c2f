#pragma once

#include "Client.Platforms.Desktop/Server/StandInServer.h"

#include <httplib.h>

#include <deque>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

/// The stand-in server on a port of the loopback interface. It records what arrives.
class LoopbackServer {
public:
    // Binding comes first, so the address has its port before the thread starts. The wait at the
    // end ensures that the server is running once the constructor returns.
    explicit LoopbackServer(const std::filesystem::path& folder) : standIn(folder) {
        const auto serve = std::bind_front(&LoopbackServer::Serve, this);
        http.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);

        Address = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running()) {
            std::this_thread::yield();
        }
    }

    // The latch opens first: a handler still waiting on it would keep the listener from finishing,
    // and joining its thread would hang.
    ~LoopbackServer() {
        closing.count_down();
        http.stop();
    }

    /// Forgets what has arrived. The next requests meet these behaviours in turn, and then the last for ever.
    void Script(std::deque<ServerBehaviour> behaviours) {
        const std::lock_guard lock(mutex);
        script = std::move(behaviours);
        received.clear();
    }

    std::vector<HttpRequest> Received() {
        const std::lock_guard lock(mutex);
        return received;
    }

    std::string Address;

private:
    ServerBehaviour Admit(const HttpRequest& request) {
        const std::lock_guard lock(mutex);
        received.push_back(request);
        // With two behaviours, requests one to three get entries 0, 1 and 1. The script must hold
        // at least one.
        return script[std::min(received.size(), script.size()) - 1];
    }

    void Serve(const httplib::Request& incoming, httplib::Response& outgoing) {
        HttpRequest request{.Method = incoming.method, .Uri = incoming.target, .Body = incoming.body};
        for (const auto& [name, value] : incoming.headers) {
            request.Headers.Add(name, value);
        }

        const ServerBehaviour behaviour = Admit(request);
        const StandInServer::Reply reply = standIn.Handle(request, {behaviour, behaviour});

        if (const auto* response = std::get_if<HttpResponse>(&reply)) {
            outgoing.status = response->StatusCode;
            outgoing.headers.insert(response->Headers.begin(), response->Headers.end());
            outgoing.set_content(response->Body, "application/json");
        } else if (std::holds_alternative<StandInServer::HangUp>(reply)) {
            // Promises 100 bytes and then gives up, so the client sees the connection break off
            // within the body.
            outgoing.set_content_provider(100, "application/json", [](auto, auto, auto&) { return false; });
        } else {
            closing.wait();
        }
    }

    StandInServer standIn;
    std::mutex mutex;
    std::deque<ServerBehaviour> script{ServerMood::Succeed};
    std::vector<HttpRequest> received;
    std::latch closing{1};
    httplib::Server http;
    // Declared last so that it is destroyed first: the thread is joined while the server it runs
    // still exists.
    std::jthread serving;
};

} // namespace Quandrel::Games::Vtx::Desktop
