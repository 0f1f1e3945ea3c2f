#pragma once

#include "Presentation/Frame/ScreenManager.h"

namespace Quandrel::Games::Vtx::Screens::Account_Delete {

/// Deletes the profile, from the cloud too. True means that the app is about to restart.
Task<bool> DeleteAccount(Ref<ScreenManager> screenManager);

} // namespace Quandrel::Games::Vtx::Screens::Account_Delete
