#pragma once

#include "Application/Flows/SignInFlows.h"
#include "Application/Storage/ProfileStorage.h"
#include "Infrastructure/Storage/Dtos/UserProfileDtoMigrator.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <exception>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The steps that both sign-in flows take: the provider's dialogue, and making the cloud copy the local profile.
class RestoringSignInFlow : public virtual Object {
public:
    struct Services {
        Ref<IAuthenticator> Authenticator;
        Ref<IUserProfileBackupService> BackupService;
        Ref<IMessageBus> MessageBus;
        Ref<IUserProfileDtoMigrator> Migrator;
        Ref<ISaveUserProfileDto> SaveUserProfileDto;
        Ref<UserProfileMapper> Mapper;
    };

protected:
    enum class SignInOutcome { SignedIn, Canceled, Failed };

    RestoringSignInFlow(Services services, Ref<IQdLogger> logger);

    /// True the first time only.
    bool TryBegin() { return !std::exchange(hasBegun, true); }
    void Enter(std::string_view state);

    Task<SignInOutcome> SignIn(AuthProvider provider);

    /// Gives the failure, after which the local profile is as it was; null once the cloud copy has been written in its place.
    Task<std::exception_ptr> Restore(Ref<IRestoringSignInCallbacks> callbacks);
    void RestartRestored(IRestoringSignInCallbacks& callbacks);

    Services services;
    Ref<IQdLogger> logger;

private:
    bool hasBegun = false;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
