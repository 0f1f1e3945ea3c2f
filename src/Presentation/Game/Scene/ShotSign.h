#pragma once

#include "Presentation/Game/Scene/SpriteQuad.h"

namespace Quandrel::Games::Vtx {

/// One picture of a shot indicator, with the moves that it can make. Each move shows it, and hides it at the end.
class ShotSign final : public SpriteQuad {
public:
    /// How a move starts.
    struct Pose {
        float Alpha = 0;
        float Scale = 1;
        Engine::Vector3 Position{0, 0, 0};
        float Roll = 0;
    };

    /// A small star that flares beside the large one of a smashable ball. Times are in beats.
    struct Twinkle {
        Pose Start;
        int Delay;
        int Rise;
        int Fall;
        float Alpha;
        float Scale;
        float Turn;
    };

    IPromise<> Shrink();
    IPromise<> Sink();
    IPromise<> Rise(int swell, int settle, int fade);
    IPromise<> Flash(float height, int delay);
    IPromise<> Slice();
    IPromise<> SinkAfterSlice();
    IPromise<> Implode();
    IPromise<> Shockwave();
    IPromise<> Burst();
    IPromise<> Wobble();
    IPromise<> Flare(Twinkle twinkle);
    IPromise<> Exclaim(Pose start, int delay, int hold);
    IPromise<> Warn();

private:
    void Prepare(const Pose& pose);
    IPromise<> Throb();

    /// Resolved at once when there is nothing to wait for.
    IPromise<> WaitBeats(int count);
};

} // namespace Quandrel::Games::Vtx
