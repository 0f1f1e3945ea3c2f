#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Instances.h"

#include <utility>

namespace Quandrel::Games {

namespace {

/// Held in place by the tween, which lives on the instance's object and ends with it.
struct FadeTrack {
    IFadableInstance* Target;
    std::optional<float> From;
    float To;

    float Start() const { return From.value_or(Target->Alpha()); }
    float End() const { return To; }
    void Update(const TweenStep<float>& step) const { Target->SetAlpha(step.Value); }
};

/// Of the part shown across, held in place as a fade's is.
struct RevealTrack {
    IRevealableInstance* Target;
    float To;

    float Start() const { return Target->Revealed().x; }
    float End() const { return To; }
    void Update(const TweenStep<float>& step) const { Target->RevealX(step.Value); }
};

} // namespace

IPromise<> IFadableInstance::FadeTo(float time, float alpha, TweenOptions options, std::optional<float> startValue) {
    return ValueTweenBehaviour<float, FadeTrack>::Run(InstanceObject(), TweenKind::Fade, time, {this, startValue, alpha},
                                                      std::move(options), [this] { Disable(); });
}

IPromise<> IRevealableInstance::RevealXTo(float time, float revealed, TweenOptions options) {
    return ValueTweenBehaviour<float, RevealTrack>::Run(InstanceObject(), TweenKind::RevealX, time, {this, revealed},
                                                        std::move(options), [this] { Disable(); });
}

} // namespace Quandrel::Games
