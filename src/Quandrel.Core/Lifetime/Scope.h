#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/ScopeState.h"

#include <string>

namespace Quandrel {

/// The plain scope. Disposing it runs its `Disposing` handlers, then its joined actions; failures are logged, never thrown.
class Scope final : public virtual IScope, public virtual IDisposable {
public:
    explicit Scope(std::string name = {});

    void AddDisposing(Action handler) override { state.AddDisposing(std::move(handler)); }
    void AddDisposing(Hold child) override { state.AddDisposing(std::move(child)); }
    void RemoveDisposing(const Action& handler) override { state.RemoveDisposing(handler); }
    void RemoveDisposing(const Hold& child) override { state.RemoveDisposing(child); }
    bool IsDisposed() const override { return state.IsDisposed(); }
    CompleteToken Join(Action cleanUp) override { return state.Join(*this, std::move(cleanUp)); }
    CompleteToken Join(Hold hold) override { return state.Join(*this, std::move(hold)); }
    using IScope::Join;

    void Dispose() override;

private:
    std::string name;
    Detail::ScopeState state;
};

/// A scope local to a function or coroutine: `LocalScope scope;`. It is disposed on the way out, also on abandonment.
class LocalScope : public Ref<Scope> {
public:
    explicit LocalScope(std::string name = {}) : Ref(Make<Scope>(std::move(name))) {}
    LocalScope(const LocalScope&) = delete;
    LocalScope& operator=(const LocalScope&) = delete;
    ~LocalScope() { Get()->Dispose(); }
};

} // namespace Quandrel
