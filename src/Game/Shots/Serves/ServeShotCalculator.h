#pragma once

#include "Game/Shots/Shot.h"
#include "Game/Shots/ShotCalculator.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx::Game {

/// A player's attempt to serve.
struct ServeShotRequest {
    ShotMode RequestedMode = ShotMode::None;
    QdVector3 HitPos;
    ServeShotTiming Timing;
    const IServeShotAbility& Ability;
    Game::Health Health;
};

class IServeShotCalculator {
public:
    virtual ~IServeShotCalculator() = default;

    virtual ServeShot Create(const ServeShotRequest& request) = 0;
};

/// Turns the mode and timing of a serve into one of the four serve types, with its whole flight.
class ServeShotCalculator final : public ShotCalculator, public IServeShotCalculator {
public:
    ServeShotCalculator(Ref<IQdLogger> logger, const HealthConfig& healthConfig)
        : ShotCalculator(healthConfig), logger(std::move(logger)) {}

    ServeShot Create(const ServeShotRequest& request) override;

private:
    Ref<IQdLogger> logger;
};

} // namespace Quandrel::Games::Vtx::Game
