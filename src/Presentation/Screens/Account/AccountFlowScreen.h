#pragma once

#include "Application/Messages/LifecycleMessages.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::Account {

/// The invisible screen that an account flow runs on. While it lives, a long pause does not restart the app.
template <class TView>
class AccountFlowScreen : public ScreenOf<TView> {
protected:
    virtual std::string VetoReason() const = 0;

    /// For a flow that restarts the app when it succeeds, so that only a failure closes the screen.
    Task<bool> RunToRestart(Callback<Task<bool>()> flow) {
        co_await this->Open(false);

        const bool success = co_await flow();
        if (!success) {
            this->Close();
        }
        co_return success;
    }

private:
    void OnCreated() override {
        this->template Resolve<IMessageBus>()->template SubscribeTo<AppRestartRequested>(
            this, [this](const AppRestartRequested& request) { request.Veto(this->ClassName(), VetoReason()); });
    }
};

/// Pushes a flow's screen, still to be opened.
template <class TScreen>
Task<Ref<TScreen>> CreateFlowScreen(Ref<ScreenManager> screenManager) {
    const Ref<Screen> screen = co_await screenManager->Create(typename TScreen::ModelType{});
    co_return screen.As<TScreen>();
}

} // namespace Quandrel::Games::Vtx::Screens::Account
