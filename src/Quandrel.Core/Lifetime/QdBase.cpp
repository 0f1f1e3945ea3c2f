#include "Quandrel.Core/Lifetime/QdBase.h"

#include <utility>

namespace Quandrel {

namespace {

/// The parent's hold on a child. A child whose constructor threw, or that lived on the stack, is simply gone.
struct ChildHold {
    void operator()() const {
        if (!Child.IsEnded()) {
            Child->Dispose();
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

    // A parent that is being disposed has let go of its holds, or is about to call them and find this one disposed: so the
    // scopes of a torn-down screen make no hold to look for in a list that is gone.
    if (const auto parent = parentScope.Lock(); parent && !parent->IsDisposed()) {
        parent->RemoveDisposing(ChildHold{this});
    }
    state.ReleaseMembers();
    state.RaiseDisposingUnguarded();
    OnDispose();
}

} // namespace Quandrel
