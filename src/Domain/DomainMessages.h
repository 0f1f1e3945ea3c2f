/*
 * Plain message structs that tell receivers what has changed in the player's state. Most carry the
 * new value or the id concerned, and only the balance messages carry the old value too.
 */
#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/Season.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// One of the wallet's balances has changed.
template <class TCcy>
struct CcyUpdated {
    TCcy OldBalance;
    TCcy NewBalance;

    // The comparison is strict: 100 to 80 is a spend, while 80 to 100 or an unchanged 80 is not.
    bool IsSpend() const { return OldBalance > NewBalance; }
};

using SoftCcyUpdated = CcyUpdated<SoftCcy>;
using HardCcyUpdated = CcyUpdated<HardCcy>;
using FirmCcyUpdated = CcyUpdated<FirmCcy>;

struct CharacterAddedToInventory {
    Vtx::CharacterId CharacterId;
};

struct CharacterPowerPointsUpdated {
    Vtx::CharacterId CharacterId;
    bool IsUpgradable = false;
};

// Carries no id, so a receiver learns only that an upgrade took place.
struct CharacterUpgraded {};

struct SelectedAvatarChanged {
    Vtx::AvatarId AvatarId;
};

struct SelectedCharacterChanged {
    Vtx::CharacterId CharacterId;
};

struct UserNameUpdated {
    std::string NewName;
};

struct UserSeasonTierUpdated {
    int SeasonNum = 0;
    SeasonTier NewTier;
};

struct UserSpendProfileUpdated {
    SpendProfile NewSpendProfile;
};

struct WinStreakShieldActivated {
    DateTime EndTime;
};

} // namespace Quandrel::Games::Vtx
