#include "Quandrel.Core/Async/SettleRight.h"

#include "Quandrel.Core/Lifetime/Callback.h"

namespace Quandrel::Detail {

namespace {

/// Runs an action in the next drain.
class AtEndOfFrame final : public Object {
public:
    explicit AtEndOfFrame(Action action) : action(std::move(action)) {}

private:
    void OnDrained() override { action(); }

    Action action;
};

} // namespace

void Settleable::DropWaitersAtEndOfFrame() {
    // Not at once: a coroutine's locals would die inside some destructor, perhaps on another thread.
    Make<AtEndOfFrame>(Bind(this, &Settleable::DropWaiters))->Retire();
}

SettleRight::SettleRight(Ref<Settleable> settled) : state(std::move(settled)) {
    if (state) {
        ++state->rights;
    }
}

SettleRight::~SettleRight() {
    if (state && --state->rights == 0 && state->HasWaiters()) {
        state->DropWaitersAtEndOfFrame();
    }
}

} // namespace Quandrel::Detail
