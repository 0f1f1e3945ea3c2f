#pragma once

#include "Core/Ids.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

class UserProfile;

/// The profile is loaded and every session service has started.
struct UserProfileReady {
    Ref<Vtx::UserProfile> UserProfile;
};

/// The profile was replaced or deleted: whoever holds state derived from it must drop that.
struct UserProfileReset {};

struct UserAcknowledgedReauthenticationRequired {};

struct UserAcknowledgedCharacterUpgradeAvailable {
    Vtx::CharacterId CharacterId{};
};

struct CharacterIsNotUpgradable {
    Vtx::CharacterId CharacterId{};
};

} // namespace Quandrel::Games::Vtx
