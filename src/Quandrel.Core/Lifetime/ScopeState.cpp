#include "Quandrel.Core/Lifetime/ScopeState.h"

#include "Quandrel.Core/Diagnostics/QdDebug.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Quandrel::Detail {

namespace {

/// Removes the most recently added entry of `list` that `matches`; what it holds is freed only once the list is whole again.
template <class List, class Matches>
void RemoveLastWhere(List& list, Matches matches) {
    const auto found = std::find_if(list.rbegin(), list.rend(), matches);
    if (found != list.rend()) {
        const auto removed = std::move(*found);
        list.erase(std::next(found).base());
    }
}

/// Removes the most recently added entry of `list` that holds one of `wanted`'s kind equal to it.
template <class Kind, class List>
void RemoveLastOf(List& list, const Kind& wanted) {
    RemoveLastWhere(list, [&wanted](const auto& entry) {
        const Kind* const held = std::get_if<Kind>(&entry);
        return held != nullptr && *held == wanted;
    });
}

} // namespace

void RemoveLast(std::vector<Action>& handlers, const Action& handler) {
    RemoveLastWhere(handlers, [&handler](const Action& entry) { return entry == handler; });
}

void ScopeState::AddDisposing(Action handler) {
    if (!QdDebug::TryAssert(!isDisposed, "Subscribing to an already disposed Owner.")) {
        disposing.emplace_back(std::move(handler));
    }
}

void ScopeState::AddDisposing(Hold child) {
    if (!QdDebug::TryAssert(!isDisposed, "Subscribing to an already disposed Owner.")) {
        disposing.emplace_back(std::move(child));
    }
}

void ScopeState::RemoveDisposing(const Action& handler) {
    RemoveLastOf(disposing, handler);
}

void ScopeState::RemoveDisposing(const Hold& child) {
    RemoveLastOf(disposing, child);
}

CompleteToken ScopeState::Join(Object& owner, Action cleanUp) {
    if (QdDebug::TryAssert(!isDisposed, "Joining already disposed Owner.")) {
        return CompleteToken::Null;
    }
    if (!cleanUp || IsJoined(cleanUp)) {
        return CompleteToken::Null;
    }
    return Add(owner, std::move(cleanUp));
}

CompleteToken ScopeState::Join(Object& owner, Hold hold) {
    // Each hold counts, as each user of a resource releases it once: two on the same object are both kept.
    if (QdDebug::TryAssert(!isDisposed, "Joining already disposed Owner.")) {
        return CompleteToken::Null;
    }
    return Add(owner, std::move(hold));
}

CompleteToken ScopeState::Add(Object& owner, Ending cleanUp) {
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
    return !cleanUp.EqualsNoOther() && std::ranges::any_of(members, [&cleanUp](const Member& member) {
        const Action* const joined = std::get_if<Action>(&member.CleanUp);
        return joined != nullptr && *joined == cleanUp;
    });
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
    std::vector<Ending> raising;
    raising.swap(disposing);
    for (const Ending& handler : raising) {
        Run(handler);
    }
}

void ScopeState::ReleaseMembers() {
    std::vector<Member> leaving;
    leaving.swap(members);
    for (auto member = leaving.rbegin(); member != leaving.rend(); ++member) {
        RunCleanUp([&member] { Run(member->CleanUp); });
    }
}

void ScopeState::LogCleanUpFailure() {
    QdLog::Error("Invoking Owner member callback failed.", std::current_exception());
}

} // namespace Quandrel::Detail
