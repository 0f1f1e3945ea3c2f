#pragma once

#include "Game/Rules/IUmpireCallbacks.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Events/Event.h"

namespace Quandrel::Games::Vtx::Game {

/// Counts down the time that a player has to serve.
class MatchServeTimer final : public QdBase, public IUmpireServeTimer {
public:
    MatchServeTimer(const Ref<IScope>& scope, TimeSpan timeSpan);

    IEvent<>& OnComplete() { return onComplete; }

    /// The share of the time used, from 0 to 1.
    IEvent<float>& OnProgress() { return onProgress; }

    void Start() override;
    void Stop() override { running = false; }
    void Tick(float dt);

private:
    Event<> onComplete{this};
    Event<float> onProgress{this};
    float targetSeconds;
    float elapsed = 0;
    bool running = false;
};

} // namespace Quandrel::Games::Vtx::Game
