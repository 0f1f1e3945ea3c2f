#pragma once

#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Threading/AwaitAwake.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Quandrel::Fuzzing {

/// A server that answers every request with the same body, at once.
class EchoingServer final : public IHttpHandler {
public:
    Task<HttpResponse> SendAsync(HttpRequest, CancellationToken) override { co_return HttpResponse{.Body = Body}; }

    std::string Body;
};

/// Runs frames of 10 ms, each after the work off the main thread has ended, until every call has finished. A call that is
/// still going after a minute of game time, long after every timeout, has hung. A last frame a minute on lets the timers
/// that the calls raced against run out, so that nothing is left behind for the next input.
template <class... Calls>
void Finish(Testing::MainLoop& loop, const Calls&... calls) {
    constexpr TimeSpan Step = QdTime::Ms(10);
    constexpr TimeSpan Patience = QdTime::Mins(1);
    for (TimeSpan elapsed; !(calls.IsCompleted() && ...); elapsed += Step) {
        if (elapsed > Patience) {
            std::fprintf(stderr, "A call never finished.\n");
            std::abort();
        }
        AwaitAwake([] { return !OutstandingWork::Any(); });
        loop.Frame(Step);
    }
    loop.Frame(Patience);
}

} // namespace Quandrel::Fuzzing
