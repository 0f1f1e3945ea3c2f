// A reply of the game service, the same to every call: read off the main thread, unwrapped, converted to its records and
// mapped to the star league's values, as the game receives it. A failed call is an answer; a fault is what the
// sanitizers, a hang or an exhausted memory show.

#include "Fuzz/Calls.h"
#include "Fuzz/Entry.h"
#include "Infrastructure/GameService/LeaderboardStorage.h"
#include "Infrastructure/ResultCache.h"
#include "Infrastructure/Support/GameServiceDevice.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

class GameServiceReplies {
public:
    void Take(std::string body) {
        server->Body = std::move(body);
        device.Services->Resolve<ResultCache>()->FlushAll();

        const Ref<IGameService> service = device.Service();
        Fuzzing::Finish(loop, service->GetStateOfTheWorld({.CompetitionId = 3}), service->UserStartsMatch(),
                        service->UserCompletesMatch({.Match = {.Duration = QdTime::Secs(60), .Token = MatchToken::From("t")}}),
                        service->CollectCompetitionPrize({.CompetitionId = 3}),
                        device.Services->Resolve<ILeaderboardStorage>()->Load({.CompetitionId = 3, .Limit = 200}));
    }

private:
    Testing::MainLoop loop;
    Ref<Fuzzing::EchoingServer> server = Make<Fuzzing::EchoingServer>();
    GameServiceDevice device{server};
};

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Quandrel::Fuzzing::TakeText<Quandrel::Games::Vtx::Infrastructure::GameServiceReplies>(data, size);
}
