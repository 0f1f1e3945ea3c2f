#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/AttentionAttractor.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <utility>

namespace Quandrel::Games {

using Engine::Vector2;

namespace {

void ApplyPivot(Control& control, const TweenOptions& options) {
    if (options.Pivot) {
        control.UpdatePivot(Pivot::Custom(*options.Pivot));
    }
}

template <class T>
IPromise<> Run(Control& control, std::string_view kind, float time, TweenTrack<T> track, TweenOptions options) {
    return ValueTweenBehaviour<T>::Run(control.Owner(), kind, time, std::move(track), std::move(options),
                                       [&control] { control.Disable(); });
}

IPromise<> Move(Control& control, float time, Callback<Vector2()> getEnd, TweenOptions options) {
    return Run<Vector2>(control, TweenKind::Move, time,
                        {.GetStart = {&control, &Control::AnchoredPos},
                         .GetEnd = std::move(getEnd),
                         .OnUpdate = [&control](Vector2 position) { control.SetAnchoredPos(position); }},
                        std::move(options));
}

IPromise<> Rotate(Control& control, float time, Callback<float()> getEnd, TweenOptions options) {
    Engine::Transform& transform = control.Transform();
    ApplyPivot(control, options);
    return Run<float>(
        control, TweenKind::Rotate, time,
        {.GetStart = [&transform] { return transform.WorldEuler().z; },
         .GetEnd = std::move(getEnd),
         .OnUpdate = [&transform](float degrees) { transform.SetWorldEuler({Vector2(transform.WorldEuler()), degrees}); }},
        std::move(options));
}

} // namespace

IPromise<> Control::MoveBy(float time, ControlAxes delta, TweenOptions options) {
    ApplyPivot(*this, options);
    return Move(*this, time, [this, delta] { return AnchoredPos() + GetEndValueFrom(delta, {0, 0}); }, std::move(options));
}

IPromise<> Control::MoveTo(float time, ControlAxes position, TweenOptions options) {
    ApplyPivot(*this, options);
    return Move(*this, time, [target = GetEndValueFrom(position, AnchoredPos())] { return target; }, std::move(options));
}

IPromise<> Control::ScaleTo(float time, ControlAxes scale, TweenOptions options) {
    ApplyPivot(*this, options);
    return Run<Vector2>(*this, TweenKind::Scale, time,
                        {.GetStart = [this] { return Scale(); },
                         .GetEnd = [this, scale] { return GetEndValueFrom(scale, Scale()); },
                         .OnUpdate = [this](Vector2 value) { SetScale(value); }},
                        std::move(options));
}

IPromise<> Control::ScaleTo(float time, float scale, TweenOptions options) {
    return ScaleTo(time, {scale, scale}, std::move(options));
}

IPromise<> Control::RotateBy(float time, float delta, TweenOptions options) {
    return Rotate(*this, time, [this, delta] { return Transform().WorldEuler().z + delta; }, std::move(options));
}

IPromise<> Control::RotateTo(float time, float rotation, TweenOptions options) {
    return Rotate(*this, time, [rotation] { return rotation; }, std::move(options));
}

void Control::RotateContinuously(float degreesPerSec, float delay) {
    constexpr float Seconds = 1'000'000;
    RotateBy(Seconds, degreesPerSec * Seconds,
             {.Delay = delay, .OnComplete = [this, degreesPerSec] { RotateContinuously(degreesPerSec); }});
}

IPromise<> Control::Tween(float time, Callback<void(const TweenStep<float>&)> onUpdate, float startValue, float endValue,
                          TweenOptions options) {
    return Run<float>(*this, TweenKind::None, time,
                      {[startValue] { return startValue; }, [endValue] { return endValue; }, std::move(onUpdate)},
                      std::move(options));
}

IPromise<> Control::TweenV2(std::string_view kind, float time, Callback<void(const TweenStep<Vector2>&)> onUpdate,
                            Vector2 startValue, Vector2 endValue, TweenOptions options) {
    return Run<Vector2>(*this, kind, time,
                        {[startValue] { return startValue; }, [endValue] { return endValue; }, std::move(onUpdate)},
                        std::move(options));
}

void Control::DestroyAllTweens() {
    TweenBehaviour::DestroyAll(Owner());
}

void Control::DestroyTweensOfKind(std::string_view kind) {
    TweenBehaviour::DestroyOfKind(Owner(), kind);
}

Vector2 Control::GetEndValueFrom(ControlAxes target, Vector2 current) {
    return {target.x.value_or(current.x), target.y.value_or(current.y)};
}

void Control::AttractAttention(float time, float scale, std::optional<Pivot> pivot) {
    Attractor(time, scale).Launch(false, 0, pivot);
}

void Control::AttractAttentionContinuously(float time, float scale, float interWait, std::optional<Pivot> pivot) {
    AttentionAttractor& attractor = Attractor(time, scale);
    attractor.Stop();
    attractor.Launch(true, interWait, pivot);
}

void Control::StopAttractingAttention() {
    if (attentionAttractor) {
        attentionAttractor->Stop();
    }
}

AttentionAttractor& Control::Attractor(float time, float scale) {
    if (!attentionAttractor) {
        attentionAttractor = Make<AttentionAttractor>(this, time, scale);
    }
    return *attentionAttractor;
}

} // namespace Quandrel::Games
