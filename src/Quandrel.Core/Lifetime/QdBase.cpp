#include "Quandrel.Core/Lifetime/QdBase.h"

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
    if (!state.StartDisposing()) {
        return;
    }
    Retire();

    if (const auto parent = parentScope.Lock()) {
        parent->RemoveDisposing(ChildHold{this});
    }
    state.ReleaseMembers();
    state.RaiseDisposingUnguarded();
    OnDispose();
}

} // namespace Quandrel
