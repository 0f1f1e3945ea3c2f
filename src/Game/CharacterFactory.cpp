/*
 * Builds a match character by reading the roster character's list of power levels at two points,
 * the requested level and the top one. One local helper fills a stat's current, top and boosted
 * values; the other finds whether a shot is unlocked by each of the two levels.
 */
#include "Game/CharacterFactory.h"

#include "Game/Consts.h"

#include <algorithm>
#include <ranges>

namespace Quandrel::Games::Vtx::Game {

Character CharacterFactory::Create(int powerLevel, const Vtx::ICharacter& config) {
    // Level 1 is index 0. An empty list throws here, before back() would be undefined on it.
    const PowerAttributes& current = config.Powers.at(powerLevel - 1);
    const PowerAttributes& top = config.Powers.back();

    // A boosted shot plays at the top level, so a character already there gets the full stat instead.
    const auto stat = [&](auto create, float PowerAttributes::* value) {
        // A stat of 0.5 now and 0.8 at the top gets 0.8 boosted; at the top level it gets 1.
        return create(current.*value, top.*value, current.Level == Consts::NumPowerLevels ? 1.0f : top.*value);
    };
    const auto capability = [&](auto create, auto unlocks, auto shot) {
        const auto isUnlockedAt = [&](int level) {
            // Unlocks add up over the levels, so the first entries up to the level are searched: a
            // Loop in the fourth entry is locked at level 3 and unlocked from 4 on.
            return std::ranges::count(config.Powers | std::views::take(level), shot, unlocks) > 0;
        };
        return create(isUnlockedAt(powerLevel), isUnlockedAt(Consts::NumPowerLevels));
    };

    return {
        .Id = config.Id,
        .Level = powerLevel,
        .Name = config.Name,
        .CanChopServe = capability(CharCap::Create_ChopServe, &PowerAttributes::ProShot, ProShot::ChopServe),
        .CanChop = capability(CharCap::Create_Chop, &PowerAttributes::ProShot, ProShot::Chop),
        .CanFlip = capability(CharCap::Create_Flip, &PowerAttributes::ProShot, ProShot::Flip),
        .CanLoop = capability(CharCap::Create_Loop, &PowerAttributes::ProShot, ProShot::Loop),
        .CanMegaChop = capability(CharCap::Create_MegaChop, &PowerAttributes::MegaShot, MegaShot::Chop),
        .CanMegaLoop = capability(CharCap::Create_MegaLoop, &PowerAttributes::MegaShot, MegaShot::Loop),
        .Backspin = stat(CharStat::Create_Backspin, &PowerAttributes::Backspin),
        .Stamina = stat(CharStat::Create_Stamina, &PowerAttributes::Stamina),
        .SmashPower = stat(CharStat::Create_SmashPower, &PowerAttributes::SmashPower),
        .Tactics = stat(CharStat::Create_Tactics, &PowerAttributes::Tactics),
        .Topspin = stat(CharStat::Create_Topspin, &PowerAttributes::Topspin),
    };
}

} // namespace Quandrel::Games::Vtx::Game
