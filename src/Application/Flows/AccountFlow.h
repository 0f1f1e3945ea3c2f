#pragma once

#include "Application/Services/IUserProfileBackupService.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {

/// The steps that disconnecting and deleting an account have in common. A flow runs once, and stops where it fails.
class AccountFlow : public virtual Object {
protected:
    AccountFlow(Ref<IAuthenticator> authenticator, Ref<IUserProfileBackupService> backupService, Ref<IMessageBus> messageBus,
                Ref<IQdLogger> logger);

    /// True the first time only.
    bool TryBegin() { return !std::exchange(hasBegun, true); }
    void Enter(std::string_view state);

    /// Awaits the step and logs "<name> succeeded." or "<name> failed.". Answers whether it succeeded.
    Task<bool> Attempt(std::string name, Task<> step);

    Task<> DeleteBackup();
    Task<> Unlink(AuthProvider provider);

    Ref<IAuthenticator> authenticator;
    Ref<IMessageBus> messageBus;
    Ref<IQdLogger> logger;

private:
    Ref<IUserProfileBackupService> backupService;
    bool hasBegun = false;
};

} // namespace Quandrel::Games::Vtx
