/*
 * Runs a tween in whole fixed steps: each step first counts towards the delay, then starts the
 * tween once, advances it by one and completes it when the target count is reached. The end values
 * are read after OnStart, so they include what that callback changes.
 */
#pragma once

#include "Quandrel.Core/Math/QdVector.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBase.h"

#include <utility>

namespace Quandrel::Games {

struct FixedTweenOptions {
    int Delay = 0; // the fixed step on which it starts
    Ease::Function Easing = Ease::Linear;
    Action OnStart;
    Action OnComplete;
};

/// A tween that advances once per fixed step. Its reports count steps where a frame tween's count updates and seconds.
template <class T>
class TweenFixedBehaviour final : public TweenBase {
public:
    TweenFixedBehaviour(int targetSteps, TweenTrack<T> track, FixedTweenOptions options = {})
        : options(std::move(options)), blend(std::move(track)), targetSteps(targetSteps) {
        ListenTo(Engine::FramePhase::FixedStep);
    }

private:
    void OnFixedStep(float) override {
        // The count goes up before the test, so a Delay of 3 starts on the third step, while 0 and
        // 1 both start on the first.
        if (++delayElapsed < options.Delay) {
            return;
        }
        if (!std::exchange(started, true) && !GuardStart([this] { Start(); })) {
            return;
        }
        // With no steps to take, the tween reports nothing and completes on the step that starts
        // it, which also keeps Advance from dividing by zero.
        if (targetSteps > 0 && !GuardUpdate([this] { Advance(); })) {
            return;
        }

        if (elapsedSteps >= targetSteps) {
            Complete(options.OnComplete);
        }
    }

    void Start() {
        options.OnStart();
        blend.ReadEnds();
    }

    void Advance() {
        const auto elapsed = static_cast<float>(++elapsedSteps);
        // With 4 target steps the easing is given 0.25, 0.5, 0.75 and 1, so the first report is
        // already one step in.
        blend.Report(elapsedSteps, elapsed, options.Easing(elapsed / static_cast<float>(targetSteps)));
    }

    void OnDrained() override {
        options = {};
        blend = TweenBlend<T>();
    }

    FixedTweenOptions options;
    TweenBlend<T> blend;
    int targetSteps;
    int elapsedSteps = 0;
    int delayElapsed = 0;
    bool started = false;
};

using FloatTweenFixedBehaviour = TweenFixedBehaviour<float>;
using QdVector3TweenFixedBehaviour = TweenFixedBehaviour<QdVector3>;

} // namespace Quandrel::Games
