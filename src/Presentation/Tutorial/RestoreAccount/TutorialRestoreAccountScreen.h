#pragma once

#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Screens/Account/SignInHandlers.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

namespace Quandrel::Games::Vtx::Screens::RestoreAccount {

/// Signs a returning player in and restores the account's profile. The task ends as soon as that is under way.
Task<> SignIn(Ref<ScreenManager> screenManager, AuthProvider provider, Account::SignInHandlers handlers);

} // namespace Quandrel::Games::Vtx::Screens::RestoreAccount
