#pragma once

#include "Quandrel.Games.Core.Engine/Animation/TweenOptions.h"
#include "Quandrel.Games.Core.Engine/Audio/PlayOptions.h"
#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"
#include "Quandrel.Games.Core.Engine/Instances.h"
#include "Quandrel.Games.Core.Engine/Props/IPropContainer.h"
#include "Quandrel.Games.Core.Engine/Screen/Layer.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games {

class QdAudioClip;
class QdAudioEmitter2D;
class QdAudioPlayer;

/// What every kind of prop is created with; it is the first member, `Prop`, of each kind's own arguments.
struct PropArgs {
    std::string Name;
    Ref<IPropContainer> Parent;
    bool Enabled = true;
    std::optional<Games::Layer> Layer;
    Engine::Vector3 LocalScale{1, 1, 1};
    std::optional<Engine::Vector3> LocalPos; ///< Wins over `WorldPos`.
    Engine::Vector3 WorldPos{0, 0, 0};
};

/// A vector of which any axis may be left out: `{1, 2, 3}`, `{.y = 2}` or `PropAxes::Of(vector)`.
struct PropAxes {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;

    static PropAxes Of(Engine::Vector3 vector) { return {vector.x, vector.y, vector.z}; }
};

/// The base of every object of the 3D world. Disposing a prop destroys its scene object, with everything in it.
class Prop : public QdBehaviour, public IPropContainer, public virtual IInstance {
public:
    using CreateArgs = PropArgs;

    /// What all props share.
    struct Services {
        Layer DefaultLayer;
        Ref<QdAudioPlayer> AudioPlayer; ///< Without one, one-shot sounds are silent.
    };

    /// The services are kept until `scope` ends.
    static void Initialise(const Ref<IScope>& scope, Services services);

    /// Makes and places a prop of a kind: on `object`, such as a primitive or a model, or else on a new scene object.
    /// Any further arguments go to its constructor.
    template <std::derived_from<Prop> T, class... Args>
    static Ref<T> Create(const CreateArgs& args, const Ref<Engine::SceneObject>& object = nullptr, Args&&... constructorArgs) {
        Ref<T> prop = PrepareObject(args, object)->template AddComponent<T>(std::forward<Args>(constructorArgs)...);
        prop->Prop::Place(args);
        return prop;
    }

    Engine::SceneObject& InstanceObject() const final { return Owner(); }
    bool Enabled() const override { return IInstance::Enabled(); }
    void SetEnabled(bool enabled) override { IInstance::SetEnabled(enabled); }
    using IInstance::Disable;
    using IInstance::Enable;

    template <std::derived_from<Engine::Component> T>
    void DestroyComponent() {
        Owner().DestroyComponent<T>();
    }

    void AddChild(Engine::SceneObject& child) override { child.SetParent(&Owner(), true); }
    using IPropContainer::AddChild;

    /// Only what `SetParent` has set; being added to a container does not count.
    Ref<Prop> Parent() const { return parent.Lock(); }
    void SetParent(const Ref<Prop>& value);

    Engine::Vector3 LocalPos() const { return Transform().LocalPosition(); }
    void SetLocalPos(Engine::Vector3 position) { Transform().SetLocalPosition(position); }
    Engine::Vector3 WorldPos() const { return Transform().WorldPosition(); }
    void SetWorldPos(Engine::Vector3 position) { Transform().SetWorldPosition(position); }
    Engine::Vector3 LocalScale() const { return Transform().LocalScale(); }
    void SetLocalScale(Engine::Vector3 scale) { Transform().SetLocalScale(scale); }

    // Degrees, read back in [0, 360).
    Engine::Vector3 LocalRotEuler() const { return Transform().LocalEuler(); }
    void SetLocalRotEuler(Engine::Vector3 degrees) { Transform().SetLocalEuler(degrees); }
    Engine::Vector3 WorldRotEuler() const { return Transform().WorldEuler(); }
    void SetWorldRotEuler(Engine::Vector3 degrees) { Transform().SetWorldEuler(degrees); }

    static void PlayAudioClip(const Ref<QdAudioClip>& audioClip, const OneShotOptions& options = {});
    /// A sound without a position that ends with the prop.
    Ref<QdAudioEmitter2D> AddAudioEmitter(const Ref<QdAudioClip>& audioClip, bool loop = false);

    // Tweens. Each starts from where the prop is once its delay has passed.

    IPromise<> MoveBy(float time, PropAxes delta, TweenOptions options = {});
    IPromise<> MoveTo(float time, PropAxes worldPos, TweenOptions options = {});
    IPromise<> MoveToLocal(float time, PropAxes localPos, TweenOptions options = {});
    /// Of the local rotation.
    IPromise<> RotateBy(float time, PropAxes delta, TweenOptions options = {});
    /// Of the rotation in the world.
    IPromise<> RotateTo(float time, PropAxes rotation, TweenOptions options = {});
    /// Scales x and y, and flattens z to 0.
    IPromise<> ScaleTo(float time, PropAxes scale, TweenOptions options = {});
    IPromise<> ScaleTo(float time, float scale, TweenOptions options = {});
    IPromise<> Tween(std::string_view kind, float time, Callback<void(const TweenStep<float>&)> onUpdate, float startValue = 0,
                     float endValue = 1, TweenOptions options = {});

    void DestroyAllTweens();
    void DestroyTweensOfKind(std::string_view kind);

    static Engine::Vector3 GetDeltaFrom(PropAxes delta) { return GetEndValueFrom(delta, {0, 0, 0}); }
    static Engine::Vector3 GetEndValueFrom(PropAxes target, Engine::Vector3 current);

protected:
    void OnDispose() override { Owner().Destroy(); }

private:
    using Getter = Engine::Vector3 (Prop::*)() const;
    using Setter = void (Prop::*)(Engine::Vector3);
    using EndOf = Callback<Engine::Vector3(Engine::Vector3 start)>;

    static Ref<Engine::SceneObject> PrepareObject(const CreateArgs& args, Ref<Engine::SceneObject> object);
    void Place(const CreateArgs& args);
    void SetFlatScale(Engine::Vector3 scale) { SetLocalScale({scale.x, scale.y, 0}); }
    IPromise<> Animate(std::string_view kind, float time, Getter get, Setter set, EndOf endOf, TweenOptions options);

    Weak<Prop> parent;
};

/// A prop without content, which holds and moves others.
class EmptyProp : public Prop {
public:
    static Ref<EmptyProp> Create(const CreateArgs& args) { return Prop::Create<EmptyProp>(args); }
};

using PropContainer = EmptyProp;

} // namespace Quandrel::Games
