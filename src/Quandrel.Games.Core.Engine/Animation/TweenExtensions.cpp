#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Instances.h"

#include <utility>

namespace Quandrel::Games {

IPromise<> IFadableInstance::FadeTo(float time, float alpha, TweenOptions options, std::optional<float> startValue) {
    return FloatTweenBehaviour::Run(InstanceObject(), TweenKind::Fade, time,
                                    {.GetStart = [this, startValue] { return startValue.value_or(Alpha()); },
                                     .GetEnd = [alpha] { return alpha; },
                                     .OnUpdate = [this](const TweenStep<float>& step) { SetAlpha(step.Value); }},
                                    std::move(options), [this] { Disable(); });
}

IPromise<> IRevealableInstance::RevealXTo(float time, float revealed, TweenOptions options) {
    return FloatTweenBehaviour::Run(InstanceObject(), TweenKind::RevealX, time,
                                    {.GetStart = [this] { return Revealed().x; },
                                     .GetEnd = [revealed] { return revealed; },
                                     .OnUpdate = [this](const TweenStep<float>& step) { RevealX(step.Value); }},
                                    std::move(options), [this] { Disable(); });
}

} // namespace Quandrel::Games
