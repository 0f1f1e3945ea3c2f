#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quandrel {

/// The plain scope. Disposing it runs its `Disposing` handlers, then its joined actions; failures are logged, never thrown.
class Scope final : public virtual IScope, public virtual IDisposable {
public:
    explicit Scope(std::string name = {});

    void AddDisposing(Action handler) override;
    void RemoveDisposing(const Action& handler) override;
    bool IsDisposed() const override { return isDisposed; }
    CompleteToken Join(Action cleanUp) override;
    using IScope::Join;

    void Dispose() override;

private:
    struct Member {
        std::uint64_t Id;
        Action CleanUp;
    };

    void Leave(std::uint64_t id);
    void RaiseDisposing();
    void ReleaseMembers();

    std::string name;
    std::vector<Action> disposing;
    std::vector<Member> members;
    std::uint64_t nextId = 0;
    std::atomic<bool> isDisposed = false;
};

/// A scope local to a function or coroutine: `LocalScope scope;`. It is disposed on the way out, also on abandonment.
class LocalScope : public Ref<Scope> {
public:
    explicit LocalScope(std::string name = {}) : Ref(Make<Scope>(std::move(name))) {}
    LocalScope(const LocalScope&) = delete;
    LocalScope& operator=(const LocalScope&) = delete;
    ~LocalScope() { Get()->Dispose(); }
};

namespace Detail {
/// Removes the most recently added handler that equals this one.
void RemoveLast(std::vector<Action>& handlers, const Action& handler);
} // namespace Detail

} // namespace Quandrel
