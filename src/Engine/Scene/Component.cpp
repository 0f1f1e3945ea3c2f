/*
 * Turns switching, activation and destruction of a component into calls of its hooks, and
 * registers its routines and phases with the current scene. `RefreshRunning` works out the running
 * state from its conditions and calls a hook only when that state flips. Destruction has two
 * stages: `Destroy` marks and queues the component, then `FinishDestruction`, which the scene
 * calls on what was queued, runs `OnDestroy` and detaches it.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Platform/Console.h"
#include "Engine/Scene/Scene.h"

#include <utility>

namespace Quandrel::Engine {

std::size_t Component::Kind::NextTypeNumber() {
    static std::size_t next = 0;
    return next++;
}

Component::Component() = default;
Component::~Component() = default;

Engine::Transform& Component::Transform() const {
    return owner->Transform();
}

void Component::SetSwitchedOn(bool on) {
    switchedOn = on;
    RefreshRunning();
}

void Component::Destroy() {
    if (std::exchange(destroyed, true)) {
        return;
    }

    Scene::Current().doomedComponents.emplace_back(this);
    // A canvas that was switched off stops hiding what lies below it from the survey of the stage.
    if (owner && IsStaged()) {
        SceneObject::Rearrange();
    }
    StopAllRoutines();
    RefreshRunning();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (destroyed || !owner->IsActiveInHierarchy()) {
        return RoutineId::None;
    }

    // Set ahead of `Start`, which runs the first step at once: a step that calls `StopAllRoutines`
    // would otherwise be ignored.
    hasStartedRoutines = true;
    Scene& scene = Scene::Current();
    return scene.routines.Start(*this, std::move(routine), scene.FrameCount());
}

void Component::StopRoutine(RoutineId routine) {
    if (hasStartedRoutines) {
        Scene::Current().routines.Stop(routine);
    }
}

void Component::StopAllRoutines() {
    if (std::exchange(hasStartedRoutines, false)) {
        Scene::Current().routines.StopAllOf(*this);
    }
}

void Component::ListenTo(FramePhase phase) {
    const auto index = std::to_underlying(phase);
    if (destroyed || (phases & (1 << index)) != 0) {
        return;
    }

    // `LateFrame` is 2, so its bit is 4; asking for it again finds the bit and adds no second
    // entry.
    phases |= 1 << index;
    Scene::Current().listeners[index].emplace_back(this);
}

void Component::RefreshRunning() {
    const bool runs = switchedOn && !destroyed && owner && owner->IsActiveInHierarchy();
    // The new state is stored before the hooks run, so a hook that leads back here with nothing
    // changed triggers no second call.
    if (std::exchange(running, runs) != runs) {
        if (owner && Draws()) {
            owner->Touch();
        }
        if (owner && IsStaged()) {
            SceneObject::Rearrange();
        }
        Console::Guard([&] { runs ? OnStartRunning() : OnStopRunning(); });
    }
}

void Component::RunPhase(FramePhase phase, float deltaTime) {
    switch (phase) {
    case FramePhase::FixedStep: return OnFixedStep(deltaTime);
    case FramePhase::Frame: return OnFrame(deltaTime);
    case FramePhase::LateFrame: return OnLateFrame(deltaTime);
    case FramePhase::EndOfFrame: return OnEndOfFrame();
    }
}

void Component::End() {
    if (std::exchange(ended, true)) {
        return;
    }

    // Also covers a component ended without `Destroy`; the scene drops listeners by this flag.
    destroyed = true;
    Console::Guard([this] { OnDestroy(); });
}

void Component::FinishDestruction() {
    if (std::exchange(finished, true)) {
        return;
    }

    End();
    owner->Detach(*this);
    Retire();
}

} // namespace Quandrel::Engine
