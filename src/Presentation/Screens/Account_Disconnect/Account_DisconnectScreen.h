#pragma once

#include "Presentation/Frame/ScreenManager.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

namespace Quandrel::Games::Vtx::Screens::Account_Disconnect {

/// Unlinks the provider and deletes the cloud backup. True means that the app is about to restart.
Task<bool> Disconnect(Ref<ScreenManager> screenManager, AuthProvider provider);

} // namespace Quandrel::Games::Vtx::Screens::Account_Disconnect
