#pragma once

#include "Engine/Math/Bounds.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenOptions.h"
#include "Quandrel.Games.Core.Engine/Audio/PlayOptions.h"
#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"
#include "Quandrel.Games.Core.Engine/Geometry/BoundsHelpers.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlHierarchy.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/Layout.h"
#include "Quandrel.Games.Core.Engine/Gui/LocaleValueSelector.h"
#include "Quandrel.Games.Core.Engine/Instances.h"
#include "Quandrel.Games.Core.Engine/Screen/Layer.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel {
class ILocaleProvider;
} // namespace Quandrel

namespace Quandrel::Games {

class AttentionAttractor;
class Control;
class QdAudioClip;
class QdAudioEmitter2D;
class QdAudioPlayer;
class QdTexture;
class TextProvider;
class View;

/// Where a pointer is when it touches, drags over or leaves a control.
struct TapEventData {
    Ref<Control> Target;
    Engine::Vector2 ScreenPos{};       ///< Pixels from the bottom left.
    Engine::Vector2 ScreenPosScaled{}; ///< The same in canvas units.
    Engine::Vector2 LocalPos{};        ///< From the target's pivot.
};

/// What every kind of control is created with; it is the first member, `Control`, of each kind's own arguments.
struct ControlArgs {
    Ref<IControlContainer> Parent;
    bool Enabled = true;
    std::optional<Games::Layout> Layout; ///< Without one it has no size and stands in the middle; a view fills its parent.
    std::optional<std::string> Name;     ///< Without one it is named after its class.
    std::optional<float> RotationZ;      ///< Degrees.
    std::optional<float> ScaleF;
    std::optional<Engine::Vector2> ScaleV; ///< Wins over `ScaleF`.
    std::optional<int> SiblingIndex;
    Ref<QdAudioClip> TapAudioClip; ///< In place of the shared one.
    bool TapAudioEnabled = true;

    Games::Layout LayoutOrDefault() const { return Layout.value_or(Games::Layout::MiddleCenter()); }
    Engine::Vector3 Rotation() const { return {0, 0, RotationZ.value_or(0)}; }
    Engine::Vector3 Scale() const { return ScaleV ? Engine::Vector3(*ScaleV, 1) : Engine::Vector3(ScaleF.value_or(1)); }
};

/// The target of a tween: a vector, `{10, 20}`, or one axis, `{.y = 20}`. An axis that is left out stays as it is.
struct ControlAxes {
    std::optional<float> x;
    std::optional<float> y;
};

/// The base of every element of the GUI: a rectangle in a tree of them, a scope, and a source of pointer events.
/// Disposing a control takes it off the screen at once; the controls in it are disposed at the end of the frame.
class Control : public QdBehaviour, public IControlContainer, public virtual IInstance, public IBounded {
public:
    using CreateArgs = ControlArgs;

    /// What all controls share.
    struct Services {
        Layer DefaultLayer; ///< Of a control without a parent.
        Ref<ILocaleProvider> LocaleProvider;
        Ref<Games::TextProvider> TextProvider;
        Ref<QdAudioPlayer> AudioPlayer; ///< Without one, taps and one-shot sounds are silent.
        Ref<QdAudioClip> TapAudioClip;
    };

    /// The services are kept until `scope` ends.
    static void Initialise(const Ref<IScope>& scope, Services services);

    static Games::TextProvider& Texts();
    static Locale CurrentLocale();
    static float SafeAreaMarginTopScaled();
    static float SafeAreaMarginBotScaled();

    /// The value for the current language: `Select(-8.0f, {.jp = -32, .ko = -30})`.
    template <class T>
    static T Select(T standard, const LocaleValues<std::type_identity_t<T>>& values = {}) {
        return LocaleValueSelector::Select(CurrentLocale(), standard, values);
    }

    /// Makes and places a control of a kind, passing on any further arguments to its constructor. Every kind's `Create` starts
    /// here.
    template <std::derived_from<Control> T, class... Args>
    static Ref<T> Create(const CreateArgs& args, Args&&... constructorArgs) {
        const auto object = Engine::SceneObject::Create(args.Name ? *args.Name : ShortNameOf(typeid(T)));
        Ref<T> control = object->template AddComponent<T>(std::forward<Args>(constructorArgs)...);
        control->Control::Place(args);
        return control;
    }

    ~Control() override;

    // The tree

    void AddChild(Engine::SceneObject& child, bool worldPositionStays) override;
    Engine::SceneObject& InstanceObject() const final { return Owner(); }
    using IInstance::Disable;
    using IInstance::Enable;

    const std::string& Name() const { return Owner().Name(); }
    /// Null when there is no parent, or it is no container.
    Ref<IControlContainer> Parent() const;
    /// The nearest view at or above this control; null when there is none.
    Ref<Games::View> TryGetView() const;

    int SiblingIndex() const { return Owner().SiblingIndex(); }
    void SetSiblingIndex(int index) { Owner().SetSiblingIndex(index); }
    void SetAsFirstSibling() { Owner().SetAsFirstSibling(); }
    void SetAsLastSibling() { Owner().SetAsLastSibling(); }

    template <class T>
    std::vector<T*> GetComponentsInImmediateChildren() const {
        return Owner().GetComponentsInImmediateChildren<T>();
    }

    /// Lifts the control into another parent without moving it on screen.
    Ref<HierarchyRestorer> Surface(Engine::SceneObject& newParent) { return HierarchyRestorer::Surface(Owner(), newParent); }

    // Geometry, in the control's own units with y up

    Engine::Vector2 AnchoredPos() const { return Transform().AnchoredPosition(); }
    float AnchoredPosX() const { return AnchoredPos().x; }
    float AnchoredPosY() const { return AnchoredPos().y; }
    void SetAnchoredPos(Engine::Vector2 position) { Transform().SetAnchoredPosition(position); }
    void SetAnchoredPosX(float x) { SetAnchoredPos({x, AnchoredPosY()}); }
    void SetAnchoredPosY(float y) { SetAnchoredPos({AnchoredPosX(), y}); }

    Engine::Vector2 SizeDelta() const { return Transform().SizeDelta(); }
    float SizeDeltaX() const { return SizeDelta().x; }
    float SizeDeltaY() const { return SizeDelta().y; }
    void SetSizeDelta(Engine::Vector2 size) { Transform().SetSizeDelta(size); }
    void SetSizeDeltaX(float x) { SetSizeDelta({x, SizeDeltaY()}); }
    void SetSizeDeltaY(float y) { SetSizeDelta({SizeDeltaX(), y}); }

    /// `Width` is the laid-out width. `Height` and both setters stand for the size delta, which differs when stretched.
    float Width() const { return Transform().Size().x; }
    float Height() const { return SizeDeltaY(); }
    void SetWidth(float width) { SetSizeDeltaX(width); }
    void SetHeight(float height) { SetSizeDeltaY(height); }

    Engine::Vector2 Scale() const { return Transform().LocalScale(); }
    void SetScale(Engine::Vector2 scale) { Transform().SetLocalScale({scale, 1}); }
    void SetScaleF(float scale) { SetScale({scale, scale}); }

    /// Degrees in [0, 360).
    float LocalRotEulerZ() const { return Transform().LocalEuler().z; }
    void SetLocalRotEulerZ(float degrees);

    /// Of the pivot, from the bottom left of the screen: in canvas units, and in pixels.
    Engine::Vector2 ScreenPos() const;
    Engine::Vector2 DeviceScreenPos() const;

    /// The box around the child controls; a control that draws gives its own.
    Engine::Bounds Bounds() const override;
    Engine::Bounds LocalBounds() const override;
    Engine::Bounds ScreenBounds() const override;

    /// The world position, moved by a local offset, under the target's rotation and scale but not its position.
    Engine::Vector2 GetPositionInSpaceOf(const Engine::Transform& target, Engine::Vector3 offset = {}) const;

    /// Changes the pivot without moving the control on screen.
    void UpdatePivot(const Pivot& pivot) { Transform().SetPivotInPlace(pivot.Point); }

    /// Covers the whole screen while it stays where it is in the tree.
    void FillScreen();

    // The pointer. A control hears it once one of these events has a handler, over any interactable graphic in or below it.

    IEvent<TapEventData>& Tapped();
    IEvent<TapEventData>& TouchStarted();
    IEvent<TapEventData>& TouchReleased();
    IEvent<TapEventData>& Dragged();

    /// For the control and all that is in it.
    virtual void DisableTouchInput() { SetTouchInput(false); }
    virtual void EnableTouchInput() { SetTouchInput(true); }

    /// Lets the pointer hit the control's rectangle although it draws nothing.
    void MakeInteractable(bool initialiseEventHandlers = false);

    /// Lets `target` swell to `pressed` as a "Scale" tween of `time` while the control is touched, and go to `released` after,
    /// for as long as `scope` lives, by default as long as the control: as handlers of `TouchStarted` and `TouchReleased`
    /// would, in their turn among the others. For the control's own life, neither event is made until it has another listener.
    void SwellWhileTouched(const Ref<Control>& target, float time, float pressed, float released,
                           const Ref<IScope>& scope = nullptr);

    // Tweens, with times in seconds. Each starts from the value that the control has once its delay has passed, and replaces
    // the running tween of its kind. The promise of a tween that is replaced or destroyed stays pending.

    IPromise<> MoveBy(float time, ControlAxes delta, TweenOptions options = {});
    IPromise<> MoveTo(float time, ControlAxes position, TweenOptions options = {});
    IPromise<> ScaleTo(float time, ControlAxes scale, TweenOptions options = {});
    IPromise<> ScaleTo(float time, float scale, TweenOptions options = {});

    IPromise<> MoveBy(float time, std::same_as<Engine::Vector2> auto delta, TweenOptions options = {}) {
        return MoveBy(time, {delta.x, delta.y}, std::move(options));
    }

    IPromise<> MoveTo(float time, std::same_as<Engine::Vector2> auto position, TweenOptions options = {}) {
        return MoveTo(time, {position.x, position.y}, std::move(options));
    }

    IPromise<> ScaleTo(float time, std::same_as<Engine::Vector2> auto scale, TweenOptions options = {}) {
        return ScaleTo(time, {scale.x, scale.y}, std::move(options));
    }

    /// Degrees of the rotation on screen, which starts within [0, 360); the shorter way is not sought.
    IPromise<> RotateBy(float time, float delta, TweenOptions options = {});
    IPromise<> RotateTo(float time, float rotation, TweenOptions options = {});
    void RotateContinuously(float degreesPerSec, float delay = 0);

    /// Of kind "None" unless the options name one.
    IPromise<> Tween(float time, Callback<void(const TweenStep<float>&)> onUpdate, float startValue = 0, float endValue = 1,
                     TweenOptions options = {});
    IPromise<> TweenV2(std::string_view kind, float time, Callback<void(const TweenStep<Engine::Vector2>&)> onUpdate,
                       Engine::Vector2 startValue = {0, 0}, Engine::Vector2 endValue = {1, 1}, TweenOptions options = {});

    void DestroyAllTweens();
    void DestroyTweensOfKind(std::string_view kind);

    static Engine::Vector2 GetEndValueFrom(ControlAxes target, Engine::Vector2 current);

    /// A pulse is two swells in four legs of `time`. A control keeps the time and scale of its first call.
    virtual void AttractAttention(float time = 0.15f, float scale = 1.05f, std::optional<Pivot> pivot = {});
    virtual void AttractAttentionContinuously(float time = 0.15f, float scale = 1.05f, float interWait = 2,
                                              std::optional<Pivot> pivot = {});
    virtual void StopAttractingAttention();

    // Sounds

    static void PlayAudioClip(const Ref<QdAudioClip>& audioClip, const OneShotOptions& options = {});

    /// The emitter belongs to the control.
    Ref<QdAudioEmitter2D> AddAudioEmitter(const Ref<QdAudioClip>& audioClip, std::optional<float> volume = {}, bool loop = false);

    // Resources, held until the control is disposed

    std::vector<Ref<QdTexture>> LoadAndRetain(std::vector<Ref<QdTexture>> textures);
    /// Gives the textures in the order of the requests. A request that fails is logged, and leaves the result pending.
    IPromise<std::vector<Ref<QdTexture>>> LoadAndRetain(const std::vector<IPromise<Ref<QdTexture>>>& requests);

protected:
    Control();

    /// Each raises its event; a tap then plays the tap sound.
    virtual void OnTapped(TapEventData data);
    virtual void OnTouchStarted(TapEventData data);
    virtual void OnTouchReleased(TapEventData data);
    virtual void OnDragged(TapEventData data);

    /// Starts the calls of the hooks above, for a kind that overrides them without listening to the events.
    void InitialiseEventHandlers();
    void InitialiseEventHandlers_Drag();

    void OnDispose() override;

private:
    class EventHandlerBehaviour;
    class DragEventHandlerBehaviour;
    using LazyEvent = std::unique_ptr<Event<TapEventData>>;

    /// A swell that waits for its event to be made.
    struct Swell {
        Weak<Control> Target;
        float Time;
        float Scale;
        bool OnRelease; ///< Else on the press.
    };

    void Place(const CreateArgs& args);
    IEvent<TapEventData>& EventIn(LazyEvent& slot, void (Control::*initialise)());
    /// Whether swells wait for the event: those of a release, or of a press; none for the other events.
    std::optional<bool> SwellsOnRelease(const LazyEvent& slot) const;
    void Raise(const LazyEvent& slot, const TapEventData& data) const;
    static Callback<void(TapEventData)> SwellTo(Weak<Control> target, float time, float scale);
    void SetTouchInput(bool enabled);
    void PlayTapSound() const;
    AttentionAttractor& Attractor(float time, float scale);

    LazyEvent tapped;
    LazyEvent touchStarted;
    LazyEvent touchReleased;
    LazyEvent dragged;
    std::vector<Swell> waitingSwells;
    Ref<AttentionAttractor> attentionAttractor;
    Ref<QdAudioClip> tapAudioClip;
    bool tapAudioEnabled = true;
};

/// Listens to a control's presses and releases for as long as `scope` lives, by default as long as the control.
void TouchAndRelease(const Ref<Control>& control, Callback<void(TapEventData)> onTouchStarted,
                     Callback<void(TapEventData)> onTouchReleased, const Ref<IScope>& scope = nullptr);

/// Collects a control in the expression that creates it.
template <class T, class Element>
Ref<T> AddTo(Ref<T> control, std::vector<Ref<Element>>& controls) {
    controls.push_back(control);
    return control;
}

} // namespace Quandrel::Games
