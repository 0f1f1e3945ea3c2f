#include "Quandrel.Core/Lifetime/QdBase.h"

#include <utility>

namespace Quandrel {

namespace {

/// The parent's hold on a child, which disposes it. A child whose constructor threw, or that lived on the stack, is simply gone.
Hold ChildHold(QdBase& child) {
    return Hold::Of<&QdBase::Dispose>(child);
}

} // namespace

QdBase::QdBase(const Ref<IScope>& parent) : parentScope(parent) {
    if (parent) {
        parent->AddDisposing(ChildHold(*this));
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
        parent->RemoveDisposing(ChildHold(*this));
    }
    state.ReleaseMembers();
    state.RaiseDisposingUnguarded();
    OnDispose();
}

} // namespace Quandrel
