#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Lifetime/ScopeState.h"

namespace Quandrel {

/// An object that is itself a scope and belongs to a parent scope, which keeps it alive and disposes it.
/// Disposing runs its joined actions, then its `Disposing` handlers (its children), then `OnDispose`.
class QdBase : public virtual IScope, public virtual IDisposable {
public:
    void Dispose() final;

    void AddDisposing(Action handler) final { state.AddDisposing(std::move(handler)); }
    void AddDisposing(Hold child) final { state.AddDisposing(std::move(child)); }
    void RemoveDisposing(const Action& handler) final { state.RemoveDisposing(handler); }
    void RemoveDisposing(const Hold& child) final { state.RemoveDisposing(child); }
    bool IsDisposed() const final { return state.IsDisposed(); }
    CompleteToken Join(Action cleanUp) final { return state.Join(*this, std::move(cleanUp)); }
    CompleteToken Join(Hold hold) final { return state.Join(*this, std::move(hold)); }
    using IScope::Join;

protected:
    QdBase() = default;
    explicit QdBase(const Ref<IScope>& parent);

    virtual void OnDispose() {}

private:
    Detail::ScopeState state;
    Weak<IScope> parentScope;
};

} // namespace Quandrel
