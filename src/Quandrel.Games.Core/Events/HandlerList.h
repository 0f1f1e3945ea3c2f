#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quandrel::Games {

/// Handlers in the order of adding, each of which leaves when its listener's scope ends. Events and the bus are built on it.
template <class... Args>
class HandlerList final : public Object {
public:
    using Handler = Callback<void(Args...)>;

    struct Entry {
        /// A listener that was freed without being disposed is not called any more.
        void Call(Args... args) const {
            const Ref<IScope> alive = Listener.Lock();
            if (alive || !Listener.IsSet()) {
                Function(args...);
            }
        }

        std::uint64_t Id; // grows with every entry, so the list is sorted by it
        Handler Function;
        Weak<IScope> Listener;
        CompleteToken Membership;
        bool OnceOnly;
    };

    const std::vector<Entry>& Entries() const { return entries; }

    bool Contains(const Handler& handler) const { return std::ranges::find(entries, handler, &Entry::Function) != entries.end(); }

    /// False when the scope has ended already. Without a scope the handler stays until it is removed.
    bool Add(const Ref<IScope>& scope, Handler handler, bool onceOnly = false) {
        const std::uint64_t id = nextId++;

        CompleteToken membership;
        if (scope) {
            membership = scope->Join([weak = Weak(this), id] {
                if (const auto list = weak.Lock()) {
                    list->RemoveById(id);
                }
            });
            if (membership == CompleteToken::Null) {
                return false;
            }
        }

        entries.push_back({id, std::move(handler), scope, std::move(membership), onceOnly});
        return true;
    }

    void Remove(const Handler& handler) { Erase(std::ranges::find(entries, handler, &Entry::Function)); }

    /// The ids are sorted, and a torn-down screen removes thousands of entries from lists that the whole game listens to.
    void RemoveById(std::uint64_t id) {
        const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::Id);
        Erase(found != entries.end() && found->Id == id ? found : entries.end());
    }

    void Clear() {
        for (const Entry& entry : std::exchange(entries, {})) {
            entry.Membership.Complete();
        }
    }

    /// The newest entry older than the given id; null when there is none.
    const Entry* NewestBefore(std::uint64_t id) const {
        const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::Id);
        return found == entries.begin() ? nullptr : &*std::prev(found);
    }

private:
    void Erase(std::vector<Entry>::iterator position) {
        if (position != entries.end()) {
            const Entry removed = std::move(*position);
            entries.erase(position);
            removed.Membership.Complete();
        }
    }

    std::vector<Entry> entries;
    std::uint64_t nextId = 0;
};

} // namespace Quandrel::Games
