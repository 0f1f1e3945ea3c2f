/*
 * Turns the watched outcome, after its delay, into a payload, a cancellation or a sign-in
 * exception. The outcome is taken before the wait, but the account name that serves as token after
 * it.
 */
#include "Client.Platforms.Desktop/SignIn/StandInAppleSignIn.h"

#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx::Desktop {

Task<SignInWithApplePayload> StandInAppleSignIn::SignInAsync() {
    switch (co_await AnswerLater(answer->Get())) {
    case StandInOutcome::Succeed: co_return SignInWithApplePayload{.IdToken = settings->Text("standin.account")};
    case StandInOutcome::Cancel: throw OperationCanceledException();
    default: throw QdSignInException("The stand-in sign-in is set to fail.");
    }
}

} // namespace Quandrel::Games::Vtx::Desktop
