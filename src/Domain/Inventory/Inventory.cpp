/*
 * Owns the player's characters, avatars, season badges and ad block, changes them and announces
 * some of the changes on the message bus. Characters are live objects, while State needs their
 * plain states, so it builds that list once and keeps it in characterStates. Code that may change
 * a character gets it through ChangingCharacters, which drops the list, and the next State call
 * rebuilds it. The const lookups leave the list in place.
 */
#include "Domain/Inventory/Inventory.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Domain/DomainExceptions.h"
#include "Domain/DomainMessages.h"
#include "Domain/Inventory/CharacterTrophyRebalancer.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx {

InventoryAdBlock InventoryAdBlock::Create(AdBlockType type, DateTime startTime) {
    // A timed block lasts 7 days from startTime, so one started on the 3rd at noon ends on the
    // 10th at noon. An infinite one gets the largest time, which lets the same expiry check serve
    // both.
    return {.EndTime = Vtx::IsInfinity(type) ? UtcClock::MaxValue() : startTime + TimeSpan::FromDays(7), .Type = type};
}

Inventory::Inventory(Ref<IMessageBus> messageBus, CharacterTables tables, const InventoryState& state)
    : messageBus(std::move(messageBus)),
      tables(std::move(tables)),
      avatars(state.Avatars),
      seasonBadges(state.SeasonBadges),
      adBlock(state.AdBlock),
      bestTrophyCount(state.BestTrophyCount),
      selectedAvatar(state.SelectedAvatar) {
    for (const InventoryCharacterState& character : *state.Characters) {
        // Needs this->tables, as the parameter of the same name has already been moved from.
        characters.emplace_back(this->tables, character);
    }
    // Looked up rather than copied, so that a selected id without a character throws here and not
    // at the first use. An inventory without characters therefore cannot be constructed.
    selectedCharacter = GetCharacterById(state.SelectedCharacter).Id();
}

InventoryState Inventory::State() const {
    // Stays valid only while characters are changed through ChangingCharacters; a change made by
    // another way would be missing from the result.
    if (!characterStates) {
        characterStates = ToArrayOf(characters, &InventoryCharacter::State);
    }
    return {
        .AdBlock = adBlock,
        .Avatars = avatars,
        .BestTrophyCount = bestTrophyCount,
        .Characters = *characterStates,
        .SeasonBadges = seasonBadges,
        .SelectedAvatar = selectedAvatar,
        .SelectedCharacter = selectedCharacter,
    };
}

const InventoryCharacter& Inventory::GetCharacterById(CharacterId id) const {
    if (const InventoryCharacter* character = TryGetCharacterById(id)) {
        return *character;
    }
    throw CharacterNotFoundException(id);
}

const InventoryCharacter* Inventory::TryGetCharacterById(CharacterId id) const {
    return Lookup::Find(characters, &InventoryCharacter::Id, id);
}

const InventoryCharacter& Inventory::FavouriteCharacter() const {
    // On a tie the earliest character wins. The dereference needs at least one character, which
    // the constructor has ensured.
    return *std::ranges::max_element(characters, {}, &InventoryCharacter::MatchesPlayed);
}

// Returns copies, so changing them does not change the inventory.
std::vector<InventoryCharacter> Inventory::UpgradableCharacters() const {
    return Lookup::Select(characters, &InventoryCharacter::UpgradeAvailable);
}

int Inventory::NumCharactersWithUpgradesAvailable() const {
    return static_cast<int>(std::ranges::count_if(characters, &InventoryCharacter::UpgradeAvailable));
}

int Inventory::TrophyCount() const {
    return TotalTrophies(characters);
}

bool Inventory::HasAvatar(AvatarId avatar) const {
    return std::ranges::count(avatars, avatar) > 0;
}

std::optional<InventorySeasonBadge> Inventory::TryGetMaxSeasonBadge() const {
    // std::ranges::max must not be given an empty range, hence the check.
    return seasonBadges.empty() ? std::nullopt : std::optional(std::ranges::max(seasonBadges));
}

std::optional<InventoryAdBlock> Inventory::TryGetActiveAdBlock() const {
    // An expired block is removed on the first look after its end, even though this method is
    // const. The end is exclusive: a block that ends exactly now is over.
    if (adBlock && adBlock->EndTime <= UtcClock::Now()) {
        adBlock.reset();
    }
    return adBlock;
}

const InventoryCharacter& Inventory::SelectCharacter(CharacterId id, std::optional<SkinId> skinId) {
    // Selecting what is already selected neither marks the inventory dirty nor broadcasts.
    if (id == selectedCharacter && skinId == GetSelectedCharacter().SelectedSkinId()) {
        return GetSelectedCharacter();
    }

    if (!TryGetCharacterById(id)) {
        QdLog::Warning(fmt::format("Unable to find selected character '{}' in the inventory.", EnumName(id)));
        // Falls back to the first character, so the selection still names one that exists, and the
        // broadcast carries this id instead of the requested one.
        id = characters.front().Id();
    }
    selectedCharacter = id;
    if (skinId) {
        GetCharacter(id).SelectSkinId(*skinId);
    }

    Dirty();
    // Sent after the selection has changed, so a handler that reads the inventory sees the new
    // character.
    messageBus->Broadcast(SelectedCharacterChanged{id});
    return GetSelectedCharacter();
}

void Inventory::SelectCharacterSkin(CharacterId id, SkinId skinId) {
    if (InventoryCharacter* character = TryGetCharacter(id)) {
        character->SelectSkinId(skinId);
    } else {
        QdLog::Warning(fmt::format("Unable to find character '{}' in the inventory.", EnumName(id)));
    }
}

void Inventory::StartMatch() {
    GetCharacter(selectedCharacter).StartMatch();
}

void Inventory::AddPowerPoints(const PowerPointReward& reward) {
    InventoryCharacter& character = GetCharacter(reward.CharacterId);
    character.AddPowerPoints(reward.TotalPowerPoints());
    // UpgradeAvailable is read after the points were added, so listeners learn whether this reward
    // made an upgrade possible.
    messageBus->Broadcast(CharacterPowerPointsUpdated{character.Id(), character.UpgradeAvailable()});
}

CharacterUpgradeSummary Inventory::UpgradeCharacter(CharacterId id) {
    InventoryCharacter& character = GetCharacter(id);
    const PowerLevel& oldLevel = character.PowerLevel();
    character.Upgrade();

    // Read after Upgrade, so Cost is the one held by the level just reached. PeekUpgrade is asked
    // only if another upgrade is available; otherwise the next level is empty.
    return {
        .Cost = character.PowerLevel().Cost,
        .Character = character,
        .PowerLevel = {oldLevel, character.PowerLevel()},
        .NextUpgradePowerLevel = character.UpgradeAvailable() ? std::optional(character.PeekUpgrade()) : std::nullopt,
    };
}

const InventoryCharacter* Inventory::TryAddCharacter(CharacterId id) {
    if (TryGetCharacterById(id)) {
        return nullptr;
    }

    // Growing the vector can move its elements, so pointers and references to characters obtained
    // earlier must not be used after this.
    ChangingCharacters().push_back(InventoryCharacter::CreateForUnlock(tables, id));
    messageBus->Broadcast(CharacterAddedToInventory{id});
    // Looked up after the broadcast, so the pointer is still right if a handler added a character
    // too. Null is returned above for a character already owned.
    return TryGetCharacterById(id);
}

std::optional<CharReceivesTrophiesSummary> Inventory::TryAddTrophies(CharacterId id, int trophyDelta) {
    InventoryCharacter* character = FindCharacterOrWarn(id);
    if (!character) {
        return std::nullopt;
    }

    Dirty();
    const auto summary = character->TryAddTrophies(trophyDelta);
    // Uses the total over all characters after the change, and the best only rises: with a best of
    // 500, a new total of 510 makes it 510, and a later fall to 490 leaves it there.
    bestTrophyCount = std::max(bestTrophyCount, TrophyCount());
    return summary;
}

bool Inventory::RebalanceTrophiesTo(int maxTrophies) {
    // Leaves bestTrophyCount alone, so the best may stay above the lowered total.
    return CharacterTrophyRebalancer::Rebalance(ChangingCharacters(), maxTrophies);
}

bool Inventory::TryAddAvatar(AvatarId avatar) {
    if (HasAvatar(avatar)) {
        return false;
    }

    Dirty();
    avatars.push_back(avatar);
    return true;
}

// Returns the selection in force after the call, which is the old one if the avatar is not owned.
AvatarId Inventory::SelectAvatar(AvatarId avatar) {
    if (avatar == selectedAvatar) {
        return selectedAvatar;
    }

    if (HasAvatar(avatar)) {
        Dirty();
        selectedAvatar = avatar;
        messageBus->Broadcast(SelectedAvatarChanged{avatar});
    } else {
        QdLog::Warning(fmt::format("Unable to find selected avatar '{}' in the inventory.", EnumName(avatar)));
    }
    return selectedAvatar;
}

bool Inventory::TryAddSkin(CharacterId id, SkinId skinId) {
    InventoryCharacter* character = FindCharacterOrWarn(id);
    // False covers both a missing character, which has been logged, and a skin that the character
    // did not take.
    return character && character->TryAddSkin(skinId);
}

bool Inventory::TryAddSeasonBadge(int seasonNum) {
    if (Lookup::Find(seasonBadges, &InventorySeasonBadge::SeasonNumber, seasonNum)) {
        return false;
    }

    Dirty();
    seasonBadges.push_back({seasonNum});
    return true;
}

bool Inventory::TryAddAdBlock(AdBlockType targetType, DateTime startTime) {
    if (const auto active = TryGetActiveAdBlock(); active && active->IsInfinity()) {
        // An infinite block is not replaced. Asking for another infinite one counts as success,
        // while a timed one is refused.
        return IsInfinity(targetType);
    }

    VeryDirty();
    // Replaces a running timed block without adding its remaining days: with 5 days left, a new
    // one starting now ends in 7 days, not 12.
    adBlock = InventoryAdBlock::Create(targetType, startTime);
    return true;
}

// Throws for an unknown id, unlike TryGetCharacter. Make the change before State is called again,
// or the rebuilt list will hold the old values.
InventoryCharacter& Inventory::GetCharacter(CharacterId id) {
    ChangingCharacters();
    // The cast only lets the const lookup be reused; characters itself is not const in this
    // method.
    return const_cast<InventoryCharacter&>(GetCharacterById(id));
}

InventoryCharacter* Inventory::TryGetCharacter(CharacterId id) {
    // Drops the cached states even if the id is not found, which costs a rebuild but changes no
    // data.
    return Lookup::Find(ChangingCharacters(), &InventoryCharacter::Id, id);
}

InventoryCharacter* Inventory::FindCharacterOrWarn(CharacterId id) {
    InventoryCharacter* character = TryGetCharacter(id);
    if (!character) {
        QdLog::Warning(fmt::format("Unable to find Character with ID: {}", EnumName(id)));
    }
    return character;
}

std::vector<InventoryCharacter>& Inventory::ChangingCharacters() {
    // Reset before the caller makes its change, so the returned reference should not be kept
    // across a call to State.
    characterStates.reset();
    return characters;
}

} // namespace Quandrel::Games::Vtx
