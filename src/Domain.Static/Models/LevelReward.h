#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/PowerPack.h"

#include <variant>

namespace Quandrel::Games::Vtx {

struct CharLevelReward {
    CharacterId Character{};

    bool operator==(const CharLevelReward&) const = default;
};

template <class Ccy>
struct CcyLevelReward {
    Ccy Amount;

    bool operator==(const CcyLevelReward&) const = default;
};

using FirmCcyLevelReward = CcyLevelReward<FirmCcy>;
using HardCcyLevelReward = CcyLevelReward<HardCcy>;
using SoftCcyLevelReward = CcyLevelReward<SoftCcy>;

struct PowerPackLevelReward {
    PowerPackType PowerPack{};

    bool operator==(const PowerPackLevelReward&) const = default;
};

/// What the player receives on reaching a level.
using ILevelReward =
    std::variant<CharLevelReward, FirmCcyLevelReward, HardCcyLevelReward, PowerPackLevelReward, SoftCcyLevelReward>;

} // namespace Quandrel::Games::Vtx
