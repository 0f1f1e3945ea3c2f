#pragma once

#include "Game/Shots/ShotType.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

/// Where a character stands with one of the four pro shots.
struct ProShotCardModel {
    Game::ShotType ShotType;
    std::string NameT9nId;
    std::string DescriptionT9nId;
    std::optional<int> StdPowerLevel;  ///< None when the character never gets the shot.
    std::optional<int> MegaPowerLevel; ///< None when it never turns mega.
    bool IsPossible = false;
    bool IsLocked = false;
    bool IsMega = false;
    bool WillBeMega = false;
    bool WillUnlockOnUpgrade = false;

    static ProShotCardModel Create(bool isUpgradeAvailable, Game::ShotType type, int curPowerLevel,
                                   std::optional<int> stdPowerLevel, std::optional<int> megaPowerLevel = {});
};

} // namespace Quandrel::Games::Vtx
