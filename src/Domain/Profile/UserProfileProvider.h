#pragma once

#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <utility>

namespace Quandrel::Games::Vtx {

/// Holds the one live profile, which a restore or a reset replaces.
class UserProfileProvider : public virtual Object {
public:
    /// Throws before a profile has been stored.
    Ref<UserProfile> Get() const;
    Ref<UserProfile> GetReadonly() const { return Get(); }

    /// Null before a profile has been stored.
    Ref<UserProfile> TryGet() const { return userProfile; }
    Ref<UserProfile> TryGetReadonly() const { return userProfile; }

    void Store(Ref<UserProfile> profile) { userProfile = std::move(profile); }

private:
    Ref<UserProfile> userProfile;
};

using IUserProfileProvider = UserProfileProvider;
using IReadonlyUserProfileProvider = UserProfileProvider;
using IUserProfileStore = UserProfileProvider;

} // namespace Quandrel::Games::Vtx
