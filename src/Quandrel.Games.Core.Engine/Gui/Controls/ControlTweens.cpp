/*
 * Turns a control's move, scale, rotate and free value tweens into behaviours on the control's
 * owner object. The move, scale and rotate methods first apply any pivot from the options, then
 * pack target and goal into a track, which `Run` hands to `ValueTweenBehaviour` together with the
 * kind. The destroy methods look tweens up by that same owner and kind. Drawing attention takes
 * another path, through one `AttentionAttractor` that the control makes at first need and keeps.
 */
#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/AttentionAttractor.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlTweenExtensions.h"

#include <utility>

namespace Quandrel::Games {

using Engine::Vector2;

namespace {

// Without a pivot in the options the control keeps the one it has. Callers run this before they
// build a track, so that a goal that depends on the position is worked out under the new pivot.
void ApplyPivot(Control& control, const TweenOptions& options) {
    if (options.Pivot) {
        control.UpdatePivot(Pivot::Custom(*options.Pivot));
    }
}

// The options go down to the tween's own `Run` by reference, rather than be moved again at each step.
template <class T, class Track = TweenTrack<T>>
IPromise<> Run(Control& control, std::string_view kind, float time, Track track, TweenOptions&& options) {
    return ValueTweenBehaviour<T, Track>::Run(control.Owner(), kind, time, std::move(track), std::move(options),
                                              [&control] { control.Disable(); });
}

// The tracks of the common kinds hold their target in place. A tween lives on its control's object and ends with it, so the
// bare pointers are safe.

/// To an end given at the call, or measured from where the control is when the tween starts.
struct MoveTrack {
    Control* Target;
    Vector2 Goal;
    bool Relative;

    Vector2 Start() const { return Target->AnchoredPos(); }
    // With a goal of (50, 0), a control at (10, 20) ends at (60, 20) if the goal is relative and
    // at (50, 0) if not.
    Vector2 End() const { return Relative ? Target->AnchoredPos() + Goal : Goal; }
    void Update(const TweenStep<Vector2>& step) const { Target->SetAnchoredPos(step.Value); }
};

struct ScaleTrack {
    Control* Target;
    ControlAxes Scale;

    Vector2 Start() const { return Target->Scale(); }
    // An axis left out keeps the scale found when the end is asked for: 2 for x alone, from (1,
    // 1.5), ends at (2, 1.5).
    Vector2 End() const { return Control::GetEndValueFrom(Scale, Target->Scale()); }
    void Update(const TweenStep<Vector2>& step) const { Target->SetScale(step.Value); }
};

/// Of the rotation on screen, in degrees.
struct RotateTrack {
    Engine::Transform* Target;
    float Goal;
    bool Relative;

    float Start() const { return Target->WorldEuler().z; }
    // The sum is not wrapped here: 720 more from 30 gives 750, not 30.
    float End() const { return Relative ? Target->WorldEuler().z + Goal : Goal; }
    void Update(const TweenStep<float>& step) const {
        Target->SetWorldEuler(Engine::WithEulerZ(Target->WorldRotation(), step.Value));
    }
};

IPromise<> Move(Control& control, float time, MoveTrack track, TweenOptions&& options) {
    return Run<Vector2>(control, TweenKind::Move, time, track, std::move(options));
}

IPromise<> Rotate(Control& control, float time, float end, bool relative, TweenOptions&& options) {
    ApplyPivot(control, options);
    return Run<float>(control, TweenKind::Rotate, time, RotateTrack{&control.Transform(), end, relative}, std::move(options));
}

} // namespace

IPromise<> Control::MoveBy(float time, ControlAxes delta, TweenOptions options) {
    ApplyPivot(*this, options);
    // An axis left out counts as a distance of 0.
    return Move(*this, time, {this, GetEndValueFrom(delta, {0, 0}), true}, std::move(options));
}

IPromise<> Control::MoveTo(float time, ControlAxes position, TweenOptions options) {
    ApplyPivot(*this, options);
    // An axis left out is fixed here to where the control is at the call, not to where it is when
    // a delayed tween starts.
    return Move(*this, time, {this, GetEndValueFrom(position, AnchoredPos()), false}, std::move(options));
}

IPromise<> Control::ScaleTo(float time, ControlAxes scale, TweenOptions options) {
    ApplyPivot(*this, options);
    return Run<Vector2>(*this, TweenKind::Scale, time, ScaleTrack{this, scale}, std::move(options));
}

IPromise<> Control::ScaleTo(float time, float scale, TweenOptions options) {
    return ScaleTo(time, {scale, scale}, std::move(options));
}

IPromise<> Control::RotateBy(float time, float delta, TweenOptions options) {
    return Rotate(*this, time, delta, true, std::move(options));
}

IPromise<> Control::RotateTo(float time, float rotation, TweenOptions options) {
    return Rotate(*this, time, rotation, false, std::move(options));
}

void Control::RotateContinuously(float degreesPerSec, float delay) {
    // There is no endless tween behind this, just a very long one, of about eleven and a half
    // days. At 90 degrees per second it is told to turn by 90,000,000 degrees, and its completion
    // starts the next one, without the delay.
    constexpr float Seconds = 1'000'000;
    RotateBy(Seconds, degreesPerSec * Seconds,
             {.Delay = delay, .OnComplete = [this, degreesPerSec] { RotateContinuously(degreesPerSec); }});
}

IPromise<> Control::Tween(float time, Callback<void(const TweenStep<float>&)> onUpdate, float startValue, float endValue,
                          TweenOptions options) {
    // The callback does all the work on the control, and a pivot in the options is not applied
    // here.
    return Run<float>(*this, TweenKind::None, time, TweenRange<float>{startValue, endValue, std::move(onUpdate)},
                      std::move(options));
}

IPromise<> Control::TweenV2(std::string_view kind, float time, Callback<void(const TweenStep<Vector2>&)> onUpdate,
                            Vector2 startValue, Vector2 endValue, TweenOptions options) {
    return Run<Vector2>(*this, kind, time, TweenRange<Vector2>{startValue, endValue, std::move(onUpdate)}, std::move(options));
}

// Here rather than beside the other extensions, as they start the tweens of `ScaleTo` without their promises, which nobody
// awaits.
Callback<void(TapEventData)> Control::SwellTo(Weak<Control> target, float time, float scale) {
    // The callback holds its target weakly, so it does not keep the control alive; once the
    // control is gone, a tap does nothing.
    return [target = std::move(target), time, scale] {
        if (const auto control = target.Lock()) {
            ValueTweenBehaviour<Vector2, ScaleTrack>::Start(control->Owner(), TweenKind::Scale, time,
                                                            {control.Get(), {scale, scale}}, {});
        }
    };
}

void InteractionExtensions::ScaleOnTap(const Ref<Control>& control, const ScaleOnTapOptions& options) {
    control->SwellWhileTouched(options.Target ? options.Target : control, options.Time, options.Scale, options.Scale1,
                               options.Scope);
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
    // Whatever the attractor was doing is stopped first, so that two launches do not run over each
    // other.
    attractor.Stop();
    attractor.Launch(true, interWait, pivot);
}

void Control::StopAttractingAttention() {
    // A control that has never drawn attention has no attractor, and none is made just to be
    // stopped.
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
