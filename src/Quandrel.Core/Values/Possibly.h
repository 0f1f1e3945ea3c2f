/*
 * Wraps an Action that may be unset, with Should as the test for it and Execute built on
 * TryExecute.
 */
#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/Callback.h"

#include <utility>

namespace Quandrel {

/// An action that there may or may not be.
class Possibly {
public:
    Possibly() = default;
    explicit Possibly(Action action) : action(std::move(action)) {}

    // Gives the same value as the default constructor, under a name that shows the intent at the
    // call site.
    static Possibly None() { return {}; }

    bool Should() const { return static_cast<bool>(action); }

    void Execute() const {
        if (!TryExecute()) {
            throw QdInvalidOperationException("Unable to Possibly.Execute when action is not set.");
        }
    }

    bool TryExecute() const {
        const bool should = Should();
        action();
        return should;
    }

private:
    Action action;
};

using IPossibly = Possibly;

} // namespace Quandrel
