#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Lifetime/ScopeState.h"
#include "Quandrel.Games.Core.Engine/Components/LifetimeScopeProvider.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Quandrel::Games {

/// A scene component that is a scope for as long as it lives, resolves services, and can wait.
class QdBehaviour : public Engine::Component, public virtual IScope, public virtual IDisposable {
public:
    static void Initialise(Ref<ILifetimeScopeProvider> lifetimeScopeProvider);

    void AddDisposing(Action handler) final { scope.AddDisposing(std::move(handler)); }
    void AddDisposing(Hold child) final { scope.AddDisposing(std::move(child)); }
    void RemoveDisposing(const Action& handler) final { scope.RemoveDisposing(handler); }
    void RemoveDisposing(const Hold& child) final { scope.RemoveDisposing(child); }
    bool IsDisposed() const final { return scope.IsDisposed(); }
    CompleteToken Join(Action cleanUp) final { return scope.Join(*this, std::move(cleanUp)); }
    CompleteToken Join(Hold hold) final { return scope.Join(*this, std::move(hold)); }
    using IScope::Join;

    template <class Member>
    CompleteToken JoinMyScope(Member member) {
        return Join(std::move(member));
    }

    /// Ends the scope and destroys the component; the scene object stays unless `OnDispose` destroys it.
    void Dispose() override;

    /// From the container that was current when the component was created.
    template <class T>
    Ref<T> ResolveService() const {
        return lifetimeScope->Resolve<T>();
    }

    /// Switch the component, not its scene object, and return the new state.
    bool Enable();
    bool Disable();

    // These promises stay pending when the scene object is deactivated or the component ends first.

    /// Resolved when the routine has ended.
    IPromise<> StartCo(Engine::Routine routine);
    /// The frame of the call never counts, so even no time at all takes until the next frame.
    IPromise<> Wait(float seconds);
    IPromise<> WaitForFrames(int frameCount);
    IPromise<> WaitForNextFrame() { return WaitForFrames(1); }
    void DestroyAllWaits();

protected:
    QdBehaviour();

    /// Runs once, after everything that joined the scope.
    virtual void OnDispose() {}

private:
    void OnDestroy() final { EndScope(); }

    /// As a plain scope ends, with `OnDispose` after the joined actions.
    void EndScope();

    Engine::RoutineId StartResolving(Engine::Routine routine, Promise<> ended);
    IPromise<> StartWait(Engine::Routine routine);

    /// Counts this component's waits, so that a wait's routine can tell which one it is as it ends.
    enum class WaitNumber : std::uint64_t {};

    struct RunningWait {
        WaitNumber Number;
        Engine::RoutineId Routine;
    };

    Detail::ScopeState scope;
    Ref<Container> lifetimeScope;
    std::vector<RunningWait> waitRoutines;
    std::uint64_t lastWait = 0;
};

/// Does nothing for a component that is absent or already destroyed.
void DisposeIfNotNull(const Ref<QdBehaviour>& behaviour);

} // namespace Quandrel::Games
