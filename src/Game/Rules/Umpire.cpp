/*
 * Builds the context the states share, enters the first state and hands each incoming message to
 * whichever state is current.
 */
#include "Game/Rules/Umpire.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx::Game {

Umpire::Umpire(IUmpireCallbacks& callbacks, Ref<IUmpireServeTimer> serveTimer, int firstTo, const Player& player1,
               const Player& player2, const Player& server)
    : context{.Callbacks = callbacks,
              .Logger = QdLog::GetForType<Umpire>(),
              .Players = {player1, player2, server},
              .ScoreCard = {firstTo, player1},
              .ServeTimer = std::move(serveTimer)} {
    context.TransitionTo(UmpireState::CreateInitial(context));
}

std::shared_ptr<UmpireState> Umpire::Receive(std::string_view message) const {
    if (context.Logger->Takes(LogSeverity::Info)) {
        context.Logger->Info(fmt::format("Received: {}", message));
    }
    // A handler may replace `Current` while it runs; without this second owner the state could be
    // destroyed in the middle of its own method.
    return context.Current;
}

} // namespace Quandrel::Games::Vtx::Game
