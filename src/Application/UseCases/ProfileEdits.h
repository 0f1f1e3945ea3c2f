#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Summaries/PurchaseSummaries.h"

#include <string>

namespace Quandrel::Games::Vtx {

class UserRequestsNameChange : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    /// False, with nothing changed, for a name that is not allowed.
    bool Execute(const std::string& newName);
};

class UserSelectsAvatar : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    /// Gives the avatar that is selected afterwards.
    AvatarId Execute(AvatarId avatarId);
};

class UserSelectsCharacter : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(CharacterId characterId);
};

class UserRequestsChangeCharacterSkin : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(CharacterId characterId, SkinId skinId);
};

using UserUpgradesCharacterSummary = UpgradeCharacterSummary;

/// Buys a character's next power level with coins.
class UserUpgradesCharacter : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserUpgradesCharacterSummary> Execute(CharacterId characterId);
};

/// Deletes all that the device has stored, and leaves the live profile alone.
class UserDeletesLocalAccount : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

} // namespace Quandrel::Games::Vtx
