/*
 * Ties a component's scope to its life in the scene and turns its routines into promises. Dispose
 * and the engine's own destruction both lead to EndScope, which lets only the first call through.
 * Waits are routines that also stand in a list, so that DestroyAllWaits can stop them together.
 */
#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"

#include "Engine/Scene/Scene.h"

namespace Quandrel::Games {

namespace {

Ref<ILifetimeScopeProvider> sharedScopeProvider;

} // namespace

void QdBehaviour::Initialise(Ref<ILifetimeScopeProvider> lifetimeScopeProvider) {
    sharedScopeProvider = std::move(lifetimeScopeProvider);
}

// Without a provider the container stays null, so Initialise has to come before any component that
// resolves services is created.
QdBehaviour::QdBehaviour() : lifetimeScope(sharedScopeProvider ? sharedScopeProvider->GetScopeSnapshot() : nullptr) {}

void QdBehaviour::Dispose() {
    if (IsDisposed()) {
        return;
    }

    // The scope ends while the component is still whole. The EndScope that follows from OnDestroy
    // then finds it ended and does nothing.
    EndScope();
    Destroy();
}

void QdBehaviour::EndScope() {
    if (!scope.StartDisposing()) {
        return;
    }

    scope.End();
    Detail::ScopeState::RunCleanUp([this] { OnDispose(); });
}

bool QdBehaviour::Enable() {
    SetSwitchedOn(true);
    return true;
}

bool QdBehaviour::Disable() {
    SetSwitchedOn(false);
    return false;
}

IPromise<> QdBehaviour::StartCo(Engine::Routine routine) {
    const Promise<> ended;
    StartResolving(std::move(routine), ended);
    return ended.Outcome();
}

IPromise<> QdBehaviour::Wait(float seconds) {
    return StartWait([seconds, elapsed = 0.0f, isFirstStep = true]() mutable {
        if (std::exchange(isFirstStep, false)) {
            return true;
        }
        elapsed += Engine::Scene::Current().DeltaTime();
        return elapsed < seconds;
    });
}

IPromise<> QdBehaviour::WaitForFrames(int frameCount) {
    // For a count of 1 the first step sees 0 and goes on, and the second sees 1 and ends the wait.
    return StartWait([frameCount, frame = 0]() mutable { return frame++ < frameCount; });
}

void QdBehaviour::DestroyAllWaits() {
    // Stopping only marks the routines, so the list can be walked and then emptied; it keeps its room for the next waits.
    for (const RunningWait& wait : waitRoutines) {
        StopRoutine(wait.Routine);
    }
    waitRoutines.clear();
}

Engine::RoutineId QdBehaviour::StartResolving(Engine::Routine routine, Promise<> ended) {
    return StartRoutine([routine = std::move(routine), ended = std::move(ended)]() mutable {
        if (routine()) {
            return true;
        }
        ended.Resolve();
        return false;
    });
}

IPromise<> QdBehaviour::StartWait(Engine::Routine routine) {
    const Promise<> ended;
    // The routine must know itself before StartRoutine has returned an id, so it finds its entry
    // by this number.
    const WaitNumber number{++lastWait};
    // The routine that resolves the promise keeps this component alive, and forgets the wait before it resolves.
    const Engine::RoutineId id = StartRoutine([this, number, routine = std::move(routine), ended]() mutable {
        if (routine()) {
            return true;
        }
        std::erase_if(waitRoutines, [number](const RunningWait& wait) { return wait.Number == number; });
        ended.Resolve();
        return false;
    });
    // A wait that has already ended has also done its erasing, so an entry added now would never
    // be removed by it.
    if (id != Engine::RoutineId::None && ended.IsPending()) {
        waitRoutines.push_back({.Number = number, .Routine = id});
    }
    return ended.Outcome();
}

void DisposeIfNotNull(const Ref<QdBehaviour>& behaviour) {
    if (behaviour && !behaviour->IsDestroyed()) {
        behaviour->Dispose();
    }
}

} // namespace Quandrel::Games
