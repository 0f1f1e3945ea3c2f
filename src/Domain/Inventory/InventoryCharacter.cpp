/*
 * Pairs a saved character state with the design records it refers to, and applies the rules for
 * points, upgrades, trophies and skins. The state holds the values that change; the power level is
 * also kept as a pointer to its table record, and the two must move together. Rank is not stored
 * but follows from the trophy count. Points only accumulate here, and a separate upgrade call
 * turns them into a level. Trophy gains stop at the highest rank's threshold.
 */
#include "Domain/Inventory/InventoryCharacter.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Domain/DomainExceptions.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

// Both lookups read the parameter before it is moved. Initialisers run in the order the header
// declares the members, so `state` must stay declared after the two pointers. In the body the
// plain name would mean the moved-from parameter, hence `this->state`.
InventoryCharacter::InventoryCharacter(const CharacterTables& tables, InventoryCharacterState state, Vtx::Cleanliness cleanliness)
    : ModelBase(cleanliness),
      tables(tables),
      character(&Lookup::Require(tables.Characters->Item(state.Id), "No Character exists with Id {}.", state.Id)),
      powerLevel(&tables.PowerLevels->Item(state.PowerLevel)),
      state(std::move(state)) {
    // A selected skin that is not among the owned ones gives way to the default skin, which is
    // accepted without an ownership check.
    if (SelectedSkinId() != SkinId::Default && !OwnsSkinOrWarn(SelectedSkinId())) {
        this->state.SelectedSkinId = SkinId::Default;
    }
}

// Starting out `VeryDirty` makes the inventory that takes the character in report an important
// save, as it combines its characters' flags with its own.
InventoryCharacter InventoryCharacter::CreateForUnlock(const CharacterTables& tables, CharacterId id) {
    return {tables, {.Id = id, .PowerLevel = tables.PowerLevels->MinPowerLevel().Number}, Vtx::Cleanliness::VeryDirty};
}

const PowerAttributes& InventoryCharacter::CurPowerAttributes() const {
    return (*character)[*powerLevel];
}

bool InventoryCharacter::UpgradeAvailable() const {
    return !powerLevel->IsMaxPowerLevel && state.PowerPointsCount > powerLevel->PowerPointsRange.Max;
}

const PowerLevel& InventoryCharacter::PeekUpgrade() const {
    if (powerLevel->IsMaxPowerLevel) {
        throw QdInvalidOperationException("The character is already at the maximum power level.");
    }

    const Vtx::PowerLevel& next = tables.PowerLevels->Item(powerLevel->Number + 1);
    // The test uses the next level's threshold and the points ever received: with a threshold of
    // 20, 19 points throw and 20 pass.
    if (state.PowerPointsCount < next.PowerPointsThreshold) {
        throw InsufficientPowerPointsException("The character has insufficient PowerPoints to upgrade its PowerLevel.",
                                               next.PowerPointsThreshold, state.PowerPointsCount);
    }
    return next;
}

const Rank& InventoryCharacter::Rank() const {
    return tables.Ranks->GetRankForTrophyCount(state.TrophyCount);
}

int InventoryCharacter::RankProgress() const {
    return Rank().GetProgress(state.TrophyCount);
}

int InventoryCharacter::TrophiesAvailable() const {
    return std::max(0, tables.Ranks->MaxRank().TrophyThreshold - state.TrophyCount);
}

bool InventoryCharacter::HasSkin(SkinId skinId) const {
    return std::ranges::count(state.SkinIds, skinId) > 0;
}

void InventoryCharacter::StartMatch() {
    Dirty();
    state.MatchesPlayed = SaturatingAdd(state.MatchesPlayed, 1);
}

void InventoryCharacter::AddPowerPoints(int delta) {
    Dirty();
    state.PowerPointsCount = SaturatingAdd(state.PowerPointsCount, delta);
}

void InventoryCharacter::Upgrade() {
    // `PeekUpgrade` throws before anything is assigned, so a refused upgrade changes nothing. One
    // call climbs one level and leaves the points as they are, so the same points may allow
    // another.
    powerLevel = &PeekUpgrade();
    state.PowerLevel = powerLevel->Number;
    Dirty();
}

CharReceivesTrophiesSummary InventoryCharacter::TryAddTrophies(int delta) {
    const Vtx::Rank& oldRank = Rank();
    const int oldCount = state.TrophyCount;
    // With a highest threshold of 1000, a count of 990 and a delta of 25, only 10 fit and the
    // count ends at 1000.
    const int toAdd = std::min(delta, TrophiesAvailable());

    // A zero or negative delta also ends here, with the count and the flag untouched.
    if (toAdd < 1) {
        QdLog::Debug("Character can't receive trophies because it has no trophies available.",
                     {Arg::Enum("character", Id()), Arg::Int("delta", delta), Arg::Int("rank", oldRank.Number),
                      Arg::Int("trophyCount", oldCount)});
        return {.Rank = {oldRank, oldRank}, .TrophyCount = {oldCount, oldCount}};
    }
    if (toAdd < delta) {
        QdLog::Debug("Reducing the number of trophies received by the character so as not to exceed MaxRank.",
                     {Arg::Enum("character", Id()), Arg::Int("delta", delta), Arg::Int("numToAdd", toAdd)});
    }

    Dirty();
    state.TrophyCount = SaturatingAdd(state.TrophyCount, toAdd);

    const Vtx::Rank& newRank = Rank();
    // The reward is that of the rank reached; ranks passed on the way add nothing to it.
    return {
        .Rank = {oldRank, newRank},
        .TrophyCount = {oldCount, state.TrophyCount},
        .RankUpReward = newRank > oldRank ? std::optional(newRank.Reward) : std::nullopt,
    };
}

void InventoryCharacter::RemoveTrophies(int delta) {
    if (state.TrophyCount < delta) {
        QdLog::Debug("Attempting to remove more trophies than the character has.",
                     {Arg::Enum("characterId", Id()), Arg::Int("delta", delta), Arg::Int("trophyCount", state.TrophyCount)});
    }
    state.TrophyCount = std::max(0, state.TrophyCount - delta);
}

void InventoryCharacter::SelectSkinId(SkinId skinId) {
    if (OwnsSkinOrWarn(skinId)) {
        Dirty();
        state.SelectedSkinId = skinId;
    }
}

bool InventoryCharacter::TryAddSkin(SkinId skinId) {
    // Refusing a skin already held keeps `SkinIds` free of duplicates. Adding a skin does not
    // select it.
    if (HasSkin(skinId)) {
        QdLog::Warning(fmt::format("Unable to add Skin {}.{}. Already exists.", EnumName(Id()), EnumName(skinId)));
        return false;
    }

    Dirty();
    state.SkinIds.push_back(skinId);
    return true;
}

bool InventoryCharacter::OwnsSkinOrWarn(SkinId skinId) const {
    if (!HasSkin(skinId)) {
        QdLog::Warning(fmt::format("Unable to find character skin '{}.{}' in the inventory.", EnumName(Id()), EnumName(skinId)));
        return false;
    }
    return true;
}

} // namespace Quandrel::Games::Vtx
