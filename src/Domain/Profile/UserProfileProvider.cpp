/*
 * Get turns an empty holder into an exception; callers that can cope without a profile use TryGet.
 */
#include "Domain/Profile/UserProfileProvider.h"

#include "Quandrel.Core/Errors/Exceptions.h"

namespace Quandrel::Games::Vtx {

Ref<UserProfile> UserProfileProvider::Get() const {
    if (!userProfile) {
        throw QdInvalidOperationException("Unable to provide the User because it is not stored.");
    }
    return userProfile;
}

} // namespace Quandrel::Games::Vtx
