#pragma once

#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Screens/Account/SignInHandlers.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

namespace Quandrel::Games::Vtx::Screens::Account_SignIn {

/// Signs the player in and backs the profile up, or lets them take the one that the account already has.
/// The task ends as soon as that is under way.
Task<> SignIn(Ref<ScreenManager> screenManager, AuthProvider provider, Account::SignInHandlers handlers);

} // namespace Quandrel::Games::Vtx::Screens::Account_SignIn
