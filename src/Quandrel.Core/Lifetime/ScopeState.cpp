#include "Quandrel.Core/Lifetime/ScopeState.h"

#include "Quandrel.Core/Diagnostics/QdDebug.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Quandrel::Detail {

void RemoveLast(std::vector<Action>& handlers, const Action& handler) {
    const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (found != handlers.rend()) {
        const Action removed = std::move(*found); // what it holds is freed only once the list is whole again
        handlers.erase(std::next(found).base());
    }
}

void ScopeState::AddDisposing(Action handler) {
    if (!QdDebug::TryAssert(!isDisposed, "Subscribing to an already disposed Owner.")) {
        disposing.push_back(std::move(handler));
    }
}

void ScopeState::RemoveDisposing(const Action& handler) {
    RemoveLast(disposing, handler);
}

CompleteToken ScopeState::Join(Object& owner, Action cleanUp) {
    if (QdDebug::TryAssert(!isDisposed, "Joining already disposed Owner.")) {
        return CompleteToken::Null;
    }
    if (!cleanUp || IsJoined(cleanUp)) {
        return CompleteToken::Null;
    }

    const std::uint64_t id = nextId++;
    // A control's scope is joined two to four times as it is made (the holds on what it shows, its handlers): room for
    // four at the first spares the growth by one and by two.
    if (members.capacity() == 0) {
        members.reserve(4);
    }
    members.push_back({id, std::move(cleanUp)});

    return CompleteToken::Leaving<&ScopeState::Leave>(owner, *this, id);
}

bool ScopeState::IsJoined(const Action& cleanUp) const {
    // Nearly every action is a lambda made for the join, such as the release of what a control or a service holds, so a
    // scope with many members (start-up's joins hundreds) is not searched for each of them.
    return !cleanUp.EqualsNoOther() && std::ranges::find(members, cleanUp, &Member::CleanUp) != members.end();
}

void ScopeState::Leave(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(members, id, {}, &Member::Id);
    if (found != members.end() && found->Id == id) {
        const Member removed = std::move(*found);
        members.erase(found);
    }
}

void ScopeState::RaiseDisposing() {
    try {
        RaiseDisposingUnguarded();
    } catch (...) {
        QdLog::Error("Owner.Disposing event handler errored.", std::current_exception());
    }
}

void ScopeState::RaiseDisposingUnguarded() {
    for (const Action& handler : std::exchange(disposing, {})) {
        handler();
    }
}

void ScopeState::ReleaseMembers() {
    const std::vector<Member> leaving = std::exchange(members, {});
    for (auto member = leaving.rbegin(); member != leaving.rend(); ++member) {
        RunCleanUp(member->CleanUp);
    }
}

void ScopeState::LogCleanUpFailure() {
    QdLog::Error("Invoking Owner member callback failed.", std::current_exception());
}

} // namespace Quandrel::Detail
