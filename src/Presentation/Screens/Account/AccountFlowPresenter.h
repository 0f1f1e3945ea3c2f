#pragma once

#include "Presentation/Frame/Presenter.h"

#include <exception>
#include <optional>

namespace Quandrel::Games::Vtx::Screens::Account {

/// Hosts one run of an account flow, and turns its last report into a result.
template <class TModel, class TView>
class AccountFlowPresenter : public Presenter<TModel, TView> {
protected:
    /// Starts the flow with `start`, and gives whether it succeeded.
    Task<bool> Run(const Action& start) {
        this->DisableTouchInput();
        taskCompletionSource.emplace(this->view);
        start();
        return taskCompletionSource->Task();
    }

    void Finish(bool success) { taskCompletionSource->TrySetResult(success); }

    /// For a report that the flow does not wait for: the result is due once the player has seen what there is to see.
    Task<> FinishAfter(Task<> messages, bool success) {
        try {
            co_await messages;
            Finish(success);
        } catch (...) {
            taskCompletionSource->TrySetException(std::current_exception());
        }
    }

private:
    std::optional<TaskCompletionSource<bool>> taskCompletionSource;
};

} // namespace Quandrel::Games::Vtx::Screens::Account
