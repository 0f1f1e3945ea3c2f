#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace Quandrel::Engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;
class Transform;

/// The passes of a frame, in their order.
enum class FramePhase { FixedStep, Frame, LateFrame, EndOfFrame };

/// One step of a routine; it returns whether there is more to do in the next frame.
using Routine = std::move_only_function<bool()>;

enum class RoutineId : std::uint64_t { None };

/// Something a scene object does or shows. It is made by `SceneObject::AddComponent` and lives until it or its object is
/// destroyed; whoever still holds it then may go on using it, to no effect.
class Component : public virtual Object {
public:
    ~Component() override;

    /// Known from `OnAttach` on, not yet in the constructor.
    SceneObject& Owner() const { return *owner; }
    /// None until it is attached.
    SceneObject* OwnerIfAttached() const { return owner.Get(); }
    Engine::Transform& Transform() const;

    bool IsSwitchedOn() const { return switchedOn; }
    void SetSwitchedOn(bool on);

    /// Switched on, not destroyed, and on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Stops the component now; `OnDestroy` follows at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    /// Runs the first step now and one more in each later frame. Deactivating the object ends its routines, and none starts
    /// on an inactive object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    /// The component as a T, which may be an interface; null when it is none. Unlike a dynamic cast, it costs a few
    /// instructions once its kind has been asked for a T.
    template <class T>
    T* As() {
        if constexpr (std::is_base_of_v<T, Component>) {
            return this;
        } else {
            if (kind == nullptr) { // not attached yet
                return dynamic_cast<T*>(this);
            }
            std::ptrdiff_t& offset = kind->Offset(Kind::TypeNumber<std::remove_cv_t<T>>());
            if (offset == Kind::Unknown) {
                T* const found = dynamic_cast<T*>(this);
                offset =
                    found ? reinterpret_cast<const std::byte*>(found) - reinterpret_cast<const std::byte*>(this) : Kind::None;
                return found;
            }
            return offset == Kind::None ? nullptr : reinterpret_cast<T*>(reinterpret_cast<std::byte*>(this) + offset);
        }
    }

    // The renderer and the hit test ask these of every component in every frame.
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual Canvas* AsCanvas() { return nullptr; }
    virtual Camera* AsCamera() { return nullptr; }

protected:
    Component();

    /// Asks for the phase's hook whenever the component is running, from the next pass on. Hooks run in order of asking.
    void ListenTo(FramePhase phase);

    virtual void OnAttach() {}
    virtual void OnStartRunning() {}
    virtual void OnStopRunning() {}
    virtual void OnDestroy() {}
    /// The object's size or pivot has changed.
    virtual void OnRectangleChanged() {}

    virtual void OnFixedStep(float /*deltaTime*/) {}
    virtual void OnFrame(float /*deltaTime*/) {}
    virtual void OnLateFrame(float /*deltaTime*/) {}
    /// After the frame has been drawn.
    virtual void OnEndOfFrame() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// What one kind of component is as each type that it has been asked for: where that part of it lies from its `Component`
    /// part, or that it has none. A cross cast from a component costs hundreds of instructions, and the input, the hit test and
    /// the look-ups of components ask it of every component that they pass, so it is made once for each kind and type. The
    /// answer holds for every whole object of the kind, which an attached component is. Main thread only, as the scene is.
    class Kind {
    public:
        static constexpr std::ptrdiff_t Unknown = PTRDIFF_MIN;
        static constexpr std::ptrdiff_t None = PTRDIFF_MIN + 1;

        /// The record of a component made as a `Made`.
        template <class Made>
        static Kind& Of() {
            static Kind kind;
            return kind;
        }

        /// The answer for one type, by its number from `TypeNumber`; `Unknown` until it is set.
        std::ptrdiff_t& Offset(std::size_t type) {
            if (type >= offsets.size()) {
                offsets.resize(type + 1, Unknown);
            }
            return offsets[type];
        }

        /// Numbers the types that components are asked for, from 0 in the order of the first question.
        template <class T>
        static std::size_t TypeNumber() {
            static const std::size_t number = NextTypeNumber();
            return number;
        }

    private:
        static std::size_t NextTypeNumber();

        std::vector<std::ptrdiff_t> offsets;
    };

    /// Whether what its object draws depends on it, as it does on a graphic or a canvas: a change to any other component,
    /// such as a tween that animates the object, leaves the walks of the draw list what they found. Known once attached.
    bool Draws() const { return draws; }
    /// Whether a survey of the stage looks for it: a graphic, a canvas or a camera. Only these rearrange the scene as they
    /// come, go, or start or stop running. Known once attached.
    bool IsStaged() const { return staged; }
    void RefreshRunning();
    void RunPhase(FramePhase phase, float deltaTime);
    /// Runs `OnDestroy`, once: what others could reach the component by ends with it.
    void End();
    /// Ends the component if it has not ended yet, and lets its object go of it.
    void FinishDestruction();

    Ref<SceneObject> owner;
    Kind* kind = nullptr;    ///< Set when it is attached, once it is whole.
    std::uint8_t phases = 0; ///< One bit for each phase listened to.
    bool switchedOn = true;
    bool running = false;
    bool destroyed = false;
    bool ended = false;
    bool finished = false;
    bool hasStartedRoutines = false;
    // Set when it is attached, once it is whole, so that a component that comes, goes, or starts or stops running is not
    // asked them again through its virtual functions.
    bool draws : 1 = false;
    bool staged : 1 = false;
};

} // namespace Quandrel::Engine
