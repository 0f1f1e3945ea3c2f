/*
 * Defines the alternatives a level reward can hold, combined in one variant. Each currency gets
 * its own instantiation, so the currency is known from the type of the alternative held. A
 * default-constructed reward holds the first alternative, CharLevelReward.
 */
#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/PowerPack.h"

#include <boost/describe/class.hpp>

#include <variant>

namespace Quandrel::Games::Vtx {

struct CharLevelReward {
    CharacterId Character{};

    // The variant can be compared only if its alternatives can, and Level's defaulted equality
    // relies on that.
    bool operator==(const CharLevelReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(CharLevelReward, (), (Character))

template <class Ccy>
struct CcyLevelReward {
    Ccy Amount;

    bool operator==(const CcyLevelReward&) const = default;

    // Described inside the class because the macro used for the plain structs can't name a
    // template.
    BOOST_DESCRIBE_CLASS(CcyLevelReward, (), (Amount), (), ())
};

using FirmCcyLevelReward = CcyLevelReward<FirmCcy>;
using HardCcyLevelReward = CcyLevelReward<HardCcy>;
using SoftCcyLevelReward = CcyLevelReward<SoftCcy>;

struct PowerPackLevelReward {
    PowerPackType PowerPack{};

    bool operator==(const PowerPackLevelReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(PowerPackLevelReward, (), (PowerPack))

/// What the player receives on reaching a level.
using ILevelReward =
    std::variant<CharLevelReward, FirmCcyLevelReward, HardCcyLevelReward, PowerPackLevelReward, SoftCcyLevelReward>;

} // namespace Quandrel::Games::Vtx
