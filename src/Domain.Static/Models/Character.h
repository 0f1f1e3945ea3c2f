#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/PowerLevel.h"
#include "Domain.Static/Models/PowerPack.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(CharacterType, AllRounder, Attacker, Defender)
BOOST_DEFINE_ENUM_CLASS(CharacterRarity, Common, Rare, Epic)
BOOST_DEFINE_ENUM_CLASS(ProShot, None, Chop, ChopServe, Flip, Loop)
BOOST_DEFINE_ENUM_CLASS(MegaShot, None, Chop, Loop)

/// What a character can do at one power level. The stats run from 0 to 1.
struct PowerAttributes {
    int Level = 0;
    float Backspin = 0;
    bool CanChop = false;
    bool CanChopServe = false;
    bool CanFlip = false;
    bool CanLoop = false;
    bool CanMegaChop = false;
    bool CanMegaLoop = false;
    float Stamina = 0;
    float SmashPower = 0;
    float Tactics = 0;
    float Topspin = 0;
    /// The shots gained exactly at this power level.
    Vtx::MegaShot MegaShot = Vtx::MegaShot::None;
    Vtx::ProShot ProShot = Vtx::ProShot::None;

    bool operator==(const PowerAttributes&) const = default;
};
BOOST_DESCRIBE_STRUCT(PowerAttributes, (),
                      (Level, Backspin, CanChop, CanChopServe, CanFlip, CanLoop, CanMegaChop, CanMegaLoop, Stamina, SmashPower,
                       Tactics, Topspin, MegaShot, ProShot))

/// A playable character as designed. Two are equal when they have the same id.
struct Character {
    CharacterId Id{};
    std::string Name;
    CharacterType Type{};
    CharacterRarity Rarity{};
    Level AvailableAtLevel;
    /// Draw weights in the packs PP01 to PP04.
    std::array<int, 4> Weights{};
    /// The power level at which each shot is gained; none for a shot the character never learns.
    std::optional<int> ChopAtPowerLevel;
    std::optional<int> ChopServeAtPowerLevel;
    std::optional<int> FlipAtPowerLevel;
    std::optional<int> LoopAtPowerLevel;
    std::optional<int> MegaChopAtPowerLevel;
    std::optional<int> MegaLoopAtPowerLevel;
    /// One row for each power level, lowest first.
    std::vector<PowerAttributes> Powers;

    /// Throws AssertionFailedException for a power level without a row.
    const PowerAttributes& operator[](const PowerLevel& powerLevel) const;
    int GetWeightFor(PowerPackType type) const;

    bool operator==(const Character& other) const { return Id == other.Id; }
};

using ICharacter = Character;

} // namespace Quandrel::Games::Vtx
