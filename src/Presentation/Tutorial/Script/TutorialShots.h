#pragma once

#include "Game/Controllers/Bot/IBotShotStrategies.h"
#include "Game/Shots/Returns/ReturnShotCalculator.h"
#include "Game/Shots/Serves/ServeShotCalculator.h"
#include "Presentation/Tutorial/Script/TutorialState.h"

#include <utility>

namespace Quandrel::Games::Vtx {

// These play whichever shot the present stage names, at full strength whatever the timing.

class TutorialHumanServeShotCalculator final : public Game::IServeShotCalculator {
public:
    explicit TutorialHumanServeShotCalculator(Ref<TutorialStateMachine> script) : script(std::move(script)) {}

    Game::ServeShot Create(const Game::ServeShotRequest& request) override;

private:
    Ref<TutorialStateMachine> script;
};

/// The coach's timing is always perfect, and the ball always lands on the same spot.
class TutorialCoachServeShotCalculator final : public Game::IServeShotCalculator {
public:
    explicit TutorialCoachServeShotCalculator(Ref<TutorialStateMachine> script) : script(std::move(script)) {}

    Game::ServeShot Create(const Game::ServeShotRequest& request) override;

private:
    Ref<TutorialStateMachine> script;
};

/// A ball too low to smash is driven, and one too low to drive is lobbed.
class TutorialReturnShotCalculator final : public Game::IReturnShotCalculator {
public:
    TutorialReturnShotCalculator(Ref<TutorialStateMachine> script, int playerNum)
        : script(std::move(script)), playerNum(playerNum) {}

    Game::ReturnShot Create(const Game::ReturnShotRequest& request) override;

private:
    Ref<TutorialStateMachine> script;
    int playerNum;
};

/// Hits at the very top of the bounce, or not at all.
class TutorialCoachReturnShotStrategy final : public Game::IBotReturnShotStrategy {
public:
    explicit TutorialCoachReturnShotStrategy(Ref<TutorialStateMachine> script) : script(std::move(script)) {}

    Game::BotReturnPlan OpponentHitBall(const Game::Shot& incomingShot, int hitCount,
                                        const Game::ReturnShotGuidance& guidance) override;

private:
    Ref<TutorialStateMachine> script;
};

/// Hits every toss halfway down.
class TutorialCoachServeShotStrategy final : public Game::IBotServeShotStrategy {
public:
    std::optional<Game::BotServePlan> BallTossed(const Game::ServeTossSimulation& simulation) override;
};

} // namespace Quandrel::Games::Vtx
