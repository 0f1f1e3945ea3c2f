#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/CompleteToken.h"
#include "Quandrel.Core/Lifetime/Hold.h"

#include <atomic>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace Quandrel::Detail {

/// What a scope keeps: its `Disposing` handlers and its joined actions. It is no object of its own, so that an object that is
/// a scope holds it in place, and the tokens of its members hold their link to that object.
class ScopeState {
public:
    bool IsDisposed() const { return isDisposed; }

    void AddDisposing(Action handler);
    void AddDisposing(Hold child);
    void RemoveDisposing(const Action& handler);
    void RemoveDisposing(const Hold& child);

    /// `owner` is the object that holds this state.
    CompleteToken Join(Object& owner, Action cleanUp);
    CompleteToken Join(Object& owner, Hold hold);

    /// Marks the scope disposed; false when it was already.
    bool StartDisposing() { return !isDisposed.exchange(true); }

    /// Runs the `Disposing` handlers, oldest first, logging a failure.
    void RaiseDisposing();
    /// Runs the `Disposing` handlers, oldest first, and lets a failure through.
    void RaiseDisposingUnguarded();
    /// Runs the joined actions, newest first, logging each failure.
    void ReleaseMembers();
    /// Ends the scope: the `Disposing` handlers, then the joined actions, logging each failure.
    void End() {
        RaiseDisposing();
        ReleaseMembers();
    }

    /// Runs an action that ends with the scope, as a member's does, logging its failure.
    template <class CleanUp>
    static void RunCleanUp(CleanUp&& cleanUp) {
        try {
            std::forward<CleanUp>(cleanUp)();
        } catch (...) {
            LogCleanUpFailure();
        }
    }

private:
    /// What runs as the scope ends, a handler or a joined action: a callback, or a hold that needs none.
    using Ending = std::variant<Action, Hold>;

    struct Member {
        std::uint64_t Id;
        Ending CleanUp;
    };

    CompleteToken Add(Object& owner, Ending cleanUp);
    static void Run(const Ending& ending) {
        std::visit([](const auto& run) { run(); }, ending);
    }
    bool IsJoined(const Action& cleanUp) const;
    void Leave(std::uint64_t id);
    /// Of the exception being handled.
    static void LogCleanUpFailure();

    std::vector<Ending> disposing;
    std::vector<Member> members;
    std::uint64_t nextId = 0;
    std::atomic<bool> isDisposed = false;
};

/// Removes the most recently added handler that equals this one.
void RemoveLast(std::vector<Action>& handlers, const Action& handler);

} // namespace Quandrel::Detail
