/*
 * Implements what props have in common: preparing the scene object, placing it and animating it.
 * The move, rotate and scale methods all end in `Animate`, to which they give a getter, a setter
 * and a function that derives the end value from the start. `Tween` runs a plain float range
 * instead and reports to a callback. The default layer and the audio player sit in one record
 * shared by all props, which `Initialise` fills and the end of its scope empties.
 */
#include "Quandrel.Games.Core.Engine/Props/Prop.h"

#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter2D.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"

namespace Quandrel::Games {

namespace {

Prop::Services shared;

// Axes left out add 0: `{.y = 2}` from (1, 5, 3) ends at (1, 7, 3).
auto By(PropAxes delta) {
    return [delta](Engine::Vector3 start) { return start + Prop::GetDeltaFrom(delta); };
}

// Axes left out keep their start value: `{.y = 2}` from (1, 5, 3) ends at (1, 2, 3).
auto To(PropAxes target) {
    return [target](Engine::Vector3 start) { return Prop::GetEndValueFrom(target, start); };
}

} // namespace

void Prop::Initialise(const Ref<IScope>& scope, Services services) {
    shared = std::move(services);
    scope->Join([] { shared = {}; });
}

void Prop::SetParent(const Ref<Prop>& value) {
    // Kept as a weak reference, so a child does not keep its parent alive. Null detaches the prop.
    parent = value;
    Owner().SetParent(value ? &value->Owner() : nullptr, true);
}

void Prop::PlayAudioClip(const Ref<QdAudioClip>& audioClip, const OneShotOptions& options) {
    if (shared.AudioPlayer) {
        shared.AudioPlayer->Play(audioClip, options);
    }
}

Ref<QdAudioEmitter2D> Prop::AddAudioEmitter(const Ref<QdAudioClip>& audioClip, bool loop) {
    const auto emitter = Make<QdAudioEmitter2D>(this, audioClip);
    emitter->SetLoop(loop);
    return emitter;
}

IPromise<> Prop::MoveBy(float time, PropAxes delta, TweenOptions options) {
    return Animate(TweenKind::Move, time, &Prop::WorldPos, &Prop::SetWorldPos, By(delta), std::move(options));
}

IPromise<> Prop::MoveTo(float time, PropAxes worldPos, TweenOptions options) {
    return Animate(TweenKind::Move, time, &Prop::WorldPos, &Prop::SetWorldPos, To(worldPos), std::move(options));
}

IPromise<> Prop::MoveToLocal(float time, PropAxes localPos, TweenOptions options) {
    return Animate(TweenKind::Move, time, &Prop::LocalPos, &Prop::SetLocalPos, To(localPos), std::move(options));
}

IPromise<> Prop::RotateBy(float time, PropAxes delta, TweenOptions options) {
    return Animate(TweenKind::Rotate, time, &Prop::LocalRotEuler, &Prop::SetLocalRotEuler, By(delta), std::move(options));
}

// The target is taken as given, without looking for the shorter way round: from 350 to 10 degrees
// the end value is 10, not 370.
IPromise<> Prop::RotateTo(float time, PropAxes rotation, TweenOptions options) {
    return Animate(TweenKind::Rotate, time, &Prop::WorldRotEuler, &Prop::SetWorldRotEuler, To(rotation), std::move(options));
}

// `SetFlatScale` drops z at every step, so a z given in `scale` has no effect.
IPromise<> Prop::ScaleTo(float time, PropAxes scale, TweenOptions options) {
    return Animate(TweenKind::Scale, time, &Prop::LocalScale, &Prop::SetFlatScale, To(scale), std::move(options));
}

IPromise<> Prop::ScaleTo(float time, float scale, TweenOptions options) {
    return ScaleTo(time, {.x = scale, .y = scale}, std::move(options));
}

IPromise<> Prop::Tween(std::string_view kind, float time, Callback<void(const TweenStep<float>&)> onUpdate, float startValue,
                       float endValue, TweenOptions options) {
    return ValueTweenBehaviour<float, TweenRange<float>>::Run(Owner(), kind, time, {startValue, endValue, std::move(onUpdate)},
                                                              std::move(options), [this] { Disable(); });
}

void Prop::DestroyAllTweens() {
    TweenBehaviour::DestroyAll(Owner());
}

// `MoveBy`, `MoveTo` and `MoveToLocal` share the kind `TweenKind::Move`, so destroying that kind
// ends all three.
void Prop::DestroyTweensOfKind(std::string_view kind) {
    TweenBehaviour::DestroyOfKind(Owner(), kind);
}

Engine::Vector3 Prop::GetEndValueFrom(PropAxes target, Engine::Vector3 current) {
    return {target.x.value_or(current.x), target.y.value_or(current.y), target.z.value_or(current.z)};
}

Ref<Engine::SceneObject> Prop::PrepareObject(const CreateArgs& args, Ref<Engine::SceneObject> object) {
    if (!object) {
        object = Engine::SceneObject::Create(args.Name);
    }
    // Repeats the name for a new object, but is needed for one passed in, which may carry another.
    object->SetName(args.Name);
    object->SetLayer(args.Layer.value_or(shared.DefaultLayer));
    return object;
}

// The parent comes first because the local scale and position are relative to it. Under an
// unrotated, unscaled parent at (10, 0, 0), a `LocalPos` of (1, 0, 0) puts the prop at (11, 0, 0)
// in the world, while a `WorldPos` of (1, 0, 0) puts it at exactly that point.
void Prop::Place(const CreateArgs& args) {
    if (args.Parent) {
        args.Parent->AddChild(Owner());
    }
    SetEnabled(args.Enabled);
    SetLocalScale(args.LocalScale);

    if (args.LocalPos) {
        SetLocalPos(*args.LocalPos);
    } else {
        SetWorldPos(args.WorldPos);
    }
}

IPromise<> Prop::Animate(std::string_view kind, float time, Getter get, Setter set, EndOf endOf, TweenOptions options) {
    // The tween goes with the scene object, so it never outlives the prop, and its track holds the prop bare, in place.
    struct Track {
        Prop* Target;
        Getter Get;
        Setter Set;
        EndOf EndFrom;

        Engine::Vector3 Start() const { return (Target->*Get)(); }
        // Reads the property at the time of the call, so it must be asked before the first
        // `Update`; later, a delta would be added to a value that has already moved.
        Engine::Vector3 End() const { return EndFrom((Target->*Get)()); }
        void Update(const TweenStep<Engine::Vector3>& step) const { (Target->*Set)(step.Value); }
    };

    return ValueTweenBehaviour<Engine::Vector3, Track>::Run(Owner(), kind, time, {this, get, set, std::move(endOf)},
                                                            std::move(options), [this] { Disable(); });
}

} // namespace Quandrel::Games
