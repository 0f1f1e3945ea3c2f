#pragma once

#include "Domain/DomainConfig.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Profile/RandomNameGenerator.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Domain/Profile/UserProfileState.h"
#include "Domain/Seasons/SeasonManager.h"
#include "Domain/Seasons/UserSeason.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

/// Makes the profile of a new player.
class UserProfileFactory : public virtual Object {
public:
    UserProfileFactory(Ref<ProfileServices> services, Ref<ISeasonManager> seasonManager, Ref<INameGenerator> nameGenerator,
                       Ref<IUserProfileStore> store);

    /// Builds the profile, makes it the live one and asks for it to be saved.
    Ref<UserProfile> Create() const;

    /// What a player who starts now begins with.
    UserProfileState InitialState() const;

private:
    UserSeasonState InitialSeason(const UserProfileConfig& config) const;

    Ref<ProfileServices> services;
    Ref<ISeasonManager> seasonManager;
    Ref<INameGenerator> nameGenerator;
    Ref<IUserProfileStore> store;
};

using IUserProfileFactory = UserProfileFactory;

} // namespace Quandrel::Games::Vtx
