#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

#include <concepts>
#include <optional>
#include <utility>

namespace Quandrel {

/// A handle whose action runs at most once, however many copies complete it. Dropping it does nothing.
class CompleteToken {
public:
    static const CompleteToken Null;

    CompleteToken() = default;

    /// The action is held in the token's own callback rather than in one of its own, since most tokens are dropped unused:
    /// a scope makes one for each member that joins it.
    template <std::invocable Function>
    explicit CompleteToken(Function action)
        : once([action = std::optional<Function>(std::move(action))]() mutable {
              if (action) {
                  auto running = std::move(*action);
                  action.reset();
                  running();
              }
          }) {}

    void Complete() const { once(); }
    void Dispose() const { Complete(); }

    bool operator==(const CompleteToken&) const = default;

private:
    Action once;
};

inline const CompleteToken CompleteToken::Null;

} // namespace Quandrel
