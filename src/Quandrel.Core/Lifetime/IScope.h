#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/CompleteToken.h"
#include "Quandrel.Core/Lifetime/Hold.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel {

/// An object whose end is announced. Disposing is not freeing: the memory goes with the last `Ref`.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

/// A lifetime that handlers, subscriptions, resources and other objects join, to be released when it ends.
class IScope : public virtual Object {
public:
    /// `Disposing` handlers run oldest first.
    virtual void AddDisposing(Action handler) = 0;
    /// A child's hold, among the handlers in the order of their adding.
    virtual void AddDisposing(Hold child) = 0;
    virtual void RemoveDisposing(const Action& handler) = 0;
    virtual void RemoveDisposing(const Hold& child) = 0;

    virtual bool IsDisposed() const = 0;

    /// Joined actions run newest first; completing the token un-joins the action without running it.
    /// A disposed scope, an empty action and one that is joined already give the null token.
    virtual CompleteToken Join(Action cleanUp) = 0;
    /// A hold joins as an action does, among them in the order of their joining; each one joined is a member.
    virtual CompleteToken Join(Hold hold) = 0;

    /// Keeps the object alive and disposes it with this scope.
    CompleteToken Join(const Ref<IDisposable>& member) {
        if (!member) {
            return Join([] {});
        }
        return Join(Hold::Of<&IDisposable::Dispose>(*member));
    }
};

} // namespace Quandrel
