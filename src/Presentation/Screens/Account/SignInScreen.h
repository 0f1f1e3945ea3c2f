/*
 * Takes one sign-in from an opened screen to a report through the handlers. The screen opens
 * before the presenter starts the flow, and a short pause on either side of the flow adds 200 ms
 * to a run. A normal result closes the screen before it is reported, while an exception is logged
 * and passed to `OnError` instead.
 */
#pragma once

#include "Presentation/Screens/Account/AccountFlowScreen.h"
#include "Presentation/Screens/Account/SignInHandlers.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

#include <exception>
#include <string>

namespace Quandrel::Games::Vtx::Screens::Account {

/// Runs its presenter's sign-in, closes, and reports how it went.
template <class TView>
class SignInScreen : public AccountFlowScreen<TView> {
public:
    Task<> SignInAsync(AuthProvider provider, SignInHandlers handlers) {
        const TimeSpan pause = QdTime::Ms(100);

        try {
            co_await this->Open(false);
            co_await Task<>::Delay(pause);
            const bool success = co_await this->presenter->SignInAsync(provider);
            co_await Task<>::Delay(pause);

            // The screen may have been closed during the awaits above. In that case it is not
            // closed again, and `OnComplete` is not called.
            if (!this->IsClosed()) {
                this->Close();
                handlers.OnComplete(success);
            }
        } catch (...) {
            QdLog::Error(Format("Unhandled error signing in with {0}. Restarting app.", EnumName(provider)),
                         std::current_exception());
            handlers.OnError(std::current_exception());
        }
    }

private:
    std::string VetoReason() const override { return "User signing in."; }
};

} // namespace Quandrel::Games::Vtx::Screens::Account
