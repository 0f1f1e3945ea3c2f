#pragma once

#include "Core/Ids.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Game {

/// One of a character's five stats, as a fraction: now, at the top power level, and in a boosted shot.
struct CharStat {
    std::string_view Name;
    float Current = 0;
    float Max = 0;
    float Boosted = 0;

    static CharStat Create_Backspin(float current, float max, float boosted) { return {"Backspin", current, max, boosted}; }
    static CharStat Create_Stamina(float current, float max, float boosted) { return {"Stamina", current, max, boosted}; }
    static CharStat Create_SmashPower(float current, float max, float boosted) { return {"SmashPower", current, max, boosted}; }
    static CharStat Create_Tactics(float current, float max, float boosted) { return {"Tactics", current, max, boosted}; }
    static CharStat Create_Topspin(float current, float max, float boosted) { return {"Topspin", current, max, boosted}; }

    std::string ToString() const;
    bool operator==(const CharStat&) const = default;
};

/// Whether a special shot is unlocked now, and whether it will be by the top power level.
struct CharCap {
    std::string_view Name;
    bool Current = false;
    bool Max = false;

    static CharCap Create_Chop(bool current, std::optional<bool> max = {}) { return Create("Chop", current, max); }
    static CharCap Create_ChopServe(bool current, std::optional<bool> max = {}) { return Create("ChopServe", current, max); }
    static CharCap Create_Flip(bool current, std::optional<bool> max = {}) { return Create("Flip", current, max); }
    static CharCap Create_Loop(bool current, std::optional<bool> max = {}) { return Create("Loop", current, max); }
    static CharCap Create_MegaChop(bool current, std::optional<bool> max = {}) { return Create("MegaChop", current, max); }
    static CharCap Create_MegaLoop(bool current, std::optional<bool> max = {}) { return Create("MegaLoop", current, max); }

    std::string ToString() const;
    bool operator==(const CharCap&) const = default;

private:
    static CharCap Create(std::string_view name, bool current, std::optional<bool> max) {
        return {name, current, max.value_or(current)};
    }
};

/// A character as it plays in one match: a snapshot of its stats and special shots at one power level.
struct Character {
    CharacterId Id{};
    int Level = 1;
    std::string Name;

    CharCap CanChopServe = CharCap::Create_ChopServe(false);
    CharCap CanChop = CharCap::Create_Chop(false);
    CharCap CanFlip = CharCap::Create_Flip(false);
    CharCap CanLoop = CharCap::Create_Loop(false);
    CharCap CanMegaChop = CharCap::Create_MegaChop(false);
    CharCap CanMegaLoop = CharCap::Create_MegaLoop(false);

    CharStat Backspin;
    CharStat Stamina;
    CharStat SmashPower;
    CharStat Tactics;
    CharStat Topspin;

    /// How many balls the character can hit before it tires.
    int ExhaustionThreshold(IClosedInterval thresholds) const;

    bool operator==(const Character&) const = default;
};
BOOST_DESCRIBE_STRUCT(Character, (),
                      (Id, Level, Name, CanChopServe, CanChop, CanFlip, CanLoop, CanMegaChop, CanMegaLoop, Backspin, Stamina,
                       SmashPower, Tactics, Topspin))

// The names under which a signature says which side of a character it reads.
using ICharacter = Character;
using IHealthStats = Character;
using IReturnShotAbility = Character;
using IReturnShotCapabilities = Character;
using IServeShotAbility = Character;
using IShotStats = Character;

} // namespace Quandrel::Games::Vtx::Game
