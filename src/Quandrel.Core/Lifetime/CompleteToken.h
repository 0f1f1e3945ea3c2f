#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

namespace Quandrel {

/// A handle whose action runs at most once, however many copies complete it. Dropping it does nothing.
class CompleteToken {
public:
    static const CompleteToken Null;

    CompleteToken() = default;

    /// The action is held in the token's own callback rather than in one of its own.
    template <std::invocable Function>
    explicit CompleteToken(Function action)
        : once([action = std::optional<Function>(std::move(action))]() mutable {
              if (action) {
                  auto running = std::move(*action);
                  action.reset();
                  running();
              }
          }) {}

    /// Takes a numbered member out of a list that `keeper` holds, for as long as the keeper lives: `(list.*Leave)(member)`.
    /// Taking it out again must do nothing, so that the token needs no state of its own: it allocates nothing, which matters
    /// because most tokens are dropped unused (a scope gives one to each member that joins it).
    template <auto Leave, class List>
    static CompleteToken Leaving(Object& keeper, List& list, std::uint64_t member) {
        CompleteToken token;
        token.leaving = {.Keeper = Weak(&keeper),
                         .List = &list,
                         .Leave = [](void* from, std::uint64_t leaving) { (static_cast<List*>(from)->*Leave)(leaving); },
                         .Member = member};
        return token;
    }

    void Complete() const {
        if (leaving.Leave != nullptr) {
            if (const auto keeper = leaving.Keeper.Lock()) {
                leaving.Leave(leaving.List, leaving.Member);
            }
        } else {
            once();
        }
    }

    void Dispose() const { Complete(); }

    bool operator==(const CompleteToken&) const = default;

private:
    struct Leaver {
        Weak<Object> Keeper;
        void* List = nullptr;
        void (*Leave)(void* list, std::uint64_t member) = nullptr;
        std::uint64_t Member = 0;

        bool operator==(const Leaver&) const = default;
    };

    Action once;
    Leaver leaving;
};

inline const CompleteToken CompleteToken::Null;

} // namespace Quandrel
