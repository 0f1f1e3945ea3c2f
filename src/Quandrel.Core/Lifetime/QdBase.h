#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Scope.h"

#include <vector>

namespace Quandrel {

/// An object that is itself a scope and belongs to a parent scope, which keeps it alive and disposes it.
/// Disposing runs its joined actions, then its `Disposing` handlers (its children), then `OnDispose`.
class QdBase : public virtual IScope, public virtual IDisposable {
public:
    void Dispose() final;

    void AddDisposing(Action handler) final;
    void RemoveDisposing(const Action& handler) final;
    bool IsDisposed() const final { return isDisposed; }
    CompleteToken Join(Action cleanUp) final;
    using IScope::Join;

protected:
    QdBase() = default;
    explicit QdBase(const Ref<IScope>& parent);

    virtual void OnDispose() {}

private:
    Scope localScope;
    Weak<IScope> parentScope;
    std::vector<Action> disposing;
    std::atomic<bool> isDisposed = false;
};

} // namespace Quandrel
