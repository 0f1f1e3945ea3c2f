#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"

#include <cstdint>
#include <functional>

namespace Quandrel::Engine {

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

    // The renderer and the hit test ask these of every component in every frame.
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual Canvas* AsCanvas() { return nullptr; }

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

    void RefreshRunning();
    void RunPhase(FramePhase phase, float deltaTime);
    void FinishDestruction();

    Ref<SceneObject> owner;
    std::uint8_t phases = 0; ///< One bit for each phase listened to.
    bool switchedOn = true;
    bool running = false;
    bool destroyed = false;
    bool finished = false;
    bool hasStartedRoutines = false;
};

} // namespace Quandrel::Engine
