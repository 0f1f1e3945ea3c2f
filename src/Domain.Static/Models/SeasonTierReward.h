#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Generated/SeasonTierRewardType.h"
#include "Domain.Static/Models/PowerPack.h"

#include <boost/describe/enum.hpp>

#include <functional>
#include <variant>

namespace Quandrel::Games::Vtx {

/// The two reward tracks of the season pass.
BOOST_DEFINE_ENUM_CLASS(SeasonRewardKind, Free, Premium)

enum class SeasonTierRewardStatus { Locked = 1, Unavailable, PendingCollection, Collected };
BOOST_DESCRIBE_ENUM(SeasonTierRewardStatus, Locked, Unavailable, PendingCollection, Collected)

struct SeasonTierReward_Avatar {
    AvatarId Id{};
};

struct SeasonTierReward_Badge {};

struct SeasonTierReward_CcyHard {
    HardCcy Amount;
    SeasonTierRewardType Type{};
};

struct SeasonTierReward_CcySoft {
    SoftCcy Amount;
    SeasonTierRewardType Type{};
};

struct SeasonTierReward_PowerPack {
    /// The power packs' table's row, which lasts as long as the game: a season's tiers share the four rows.
    std::reference_wrapper<const Vtx::PowerPack> PowerPack;
    SeasonTierRewardType Type{};
};

/// What one track of a season tier gives.
using ISeasonTierReward = std::variant<SeasonTierReward_Avatar, SeasonTierReward_Badge, SeasonTierReward_CcyHard,
                                       SeasonTierReward_CcySoft, SeasonTierReward_PowerPack>;

} // namespace Quandrel::Games::Vtx
