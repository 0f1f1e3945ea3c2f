#include "Quandrel.Core/Lifetime/QdBase.h"

#include "Quandrel.Core/Diagnostics/QdDebug.h"

#include <utility>

namespace Quandrel {

namespace {

/// The parent's hold on a child. A child whose constructor threw, or that lived on the stack, is simply gone.
struct ChildHold {
    void operator()() const {
        if (const auto child = Weak(Child).Lock()) {
            child->Dispose();
        }
    }

    Detail::CallIdentity Identity() const { return Detail::CallIdentity::Of(Child.Get(), &QdBase::Dispose); }

    Ref<QdBase> Child;
};

} // namespace

QdBase::QdBase(const Ref<IScope>& parent) : parentScope(parent) {
    if (parent) {
        parent->AddDisposing(ChildHold{this});
    }
}

void QdBase::Dispose() {
    if (isDisposed.exchange(true)) {
        return;
    }
    Retire();

    if (const auto parent = parentScope.Lock()) {
        parent->RemoveDisposing(ChildHold{this});
    }
    localScope.Dispose();

    for (const Action& handler : std::exchange(disposing, {})) {
        handler();
    }
    OnDispose();
}

void QdBase::AddDisposing(Action handler) {
    if (!QdDebug::TryAssert(!isDisposed, "Subscribing to an already disposed Scope.")) {
        disposing.push_back(std::move(handler));
    }
}

void QdBase::RemoveDisposing(const Action& handler) {
    Detail::RemoveLast(disposing, handler);
}

CompleteToken QdBase::Join(Action cleanUp) {
    return localScope.Join(std::move(cleanUp));
}

} // namespace Quandrel
