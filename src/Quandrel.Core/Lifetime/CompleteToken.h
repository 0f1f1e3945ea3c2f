#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

#include <utility>

namespace Quandrel {

/// A handle whose action runs at most once, however many copies complete it. Dropping it does nothing.
class CompleteToken {
public:
    static const CompleteToken Null;

    CompleteToken() = default;

    explicit CompleteToken(Action action) : once([action = std::move(action)]() mutable { std::exchange(action, nullptr)(); }) {}

    void Complete() const { once(); }
    void Dispose() const { Complete(); }

    bool operator==(const CompleteToken&) const = default;

private:
    Action once;
};

inline const CompleteToken CompleteToken::Null;

} // namespace Quandrel
