#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/PowerLevel.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Inventory/PowerPackRewards.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Lifetime/Frozen.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

struct InventoryAdBlock {
    DateTime EndTime;
    AdBlockType Type = AdBlockType::AB01;

    static InventoryAdBlock Create(AdBlockType type, DateTime startTime);

    bool IsWeekly() const { return Vtx::IsWeekly(Type); }
    bool IsInfinity() const { return Vtx::IsInfinity(Type); }

    bool operator==(const InventoryAdBlock&) const = default;
};

struct InventorySeasonBadge {
    int SeasonNumber = 0;

    auto operator<=>(const InventorySeasonBadge&) const = default;
};

using IReadonlyInventoryAdBlock = InventoryAdBlock;
using IReadonlyInvSeasonBadge = InventorySeasonBadge;

struct InventoryState {
    std::optional<InventoryAdBlock> AdBlock;
    std::vector<AvatarId> Avatars;
    int BestTrophyCount = 0;
    Frozen<std::vector<InventoryCharacterState>> Characters;
    std::vector<InventorySeasonBadge> SeasonBadges;
    AvatarId SelectedAvatar{};
    CharacterId SelectedCharacter{};

    bool operator==(const InventoryState&) const = default;
};

struct CharacterUpgradeSummary {
    SoftCcy Cost;
    InventoryCharacter Character;
    UpdatedField<Vtx::PowerLevel> PowerLevel;
    std::optional<Vtx::PowerLevel> NextUpgradePowerLevel; ///< Set when the points already allow another upgrade.
};

/// What the player owns: characters, avatars, season badges and the ad block, and which of them are selected.
/// References and pointers to characters hold until the next character is added.
class Inventory : public ModelBase {
public:
    /// Throws `CharacterNotFoundException` when the selected character is not owned.
    Inventory(Ref<IMessageBus> messageBus, CharacterTables tables, const InventoryState& state);

    InventoryState State() const;
    Vtx::Cleanliness Cleanliness() const override { return GetCleanlinessWith(characters); }

    /// In order of acquisition; never empty.
    const std::vector<InventoryCharacter>& Characters() const { return characters; }
    const InventoryCharacter& GetCharacterById(CharacterId id) const;
    const InventoryCharacter* TryGetCharacterById(CharacterId id) const;
    CharacterId SelectedCharacter() const { return selectedCharacter; }
    const InventoryCharacter& GetSelectedCharacter() const { return GetCharacterById(selectedCharacter); }
    const InventoryCharacter& FavouriteCharacter() const;
    std::vector<InventoryCharacter> UpgradableCharacters() const;
    int NumCharactersWithUpgradesAvailable() const;
    const PowerLevel& PeekCharacterUpgrade(CharacterId id) const { return GetCharacterById(id).PeekUpgrade(); }
    int TrophyCount() const;
    int BestTrophyCount() const { return bestTrophyCount; }

    const std::vector<AvatarId>& Avatars() const { return avatars; }
    bool HasAvatar(AvatarId avatar) const;
    AvatarId SelectedAvatar() const { return selectedAvatar; }
    const std::vector<InventorySeasonBadge>& SeasonBadges() const { return seasonBadges; }
    std::optional<InventorySeasonBadge> TryGetMaxSeasonBadge() const;
    std::optional<InventoryAdBlock> TryGetActiveAdBlock() const;

    /// Falls back to the first character when `id` is not owned.
    const InventoryCharacter& SelectCharacter(CharacterId id, std::optional<SkinId> skinId = std::nullopt);
    void SelectCharacterSkin(CharacterId id, SkinId skinId);
    void StartMatch();
    void AddPowerPoints(const PowerPointReward& reward);
    CharacterUpgradeSummary UpgradeCharacter(CharacterId id);

    /// Null when the character is already owned.
    const InventoryCharacter* TryAddCharacter(CharacterId id);

    /// Nothing when the character is not owned.
    std::optional<CharReceivesTrophiesSummary> TryAddTrophies(CharacterId id, int trophyDelta);
    bool RebalanceTrophiesTo(int maxTrophies);

    bool TryAddAvatar(AvatarId avatar);
    AvatarId SelectAvatar(AvatarId avatar);
    bool TryAddSkin(CharacterId id, SkinId skinId);
    bool TryAddSeasonBadge(int seasonNum);
    bool TryAddAdBlock(AdBlockType targetType, DateTime startTime);

private:
    void OnClean() override { CleanAll(characters); }

    InventoryCharacter& GetCharacter(CharacterId id);
    InventoryCharacter* TryGetCharacter(CharacterId id);
    InventoryCharacter* FindCharacterOrWarn(CharacterId id);
    /// The characters, for a change to them, after which the next state lists them anew.
    std::vector<InventoryCharacter>& ChangingCharacters();

    Ref<IMessageBus> messageBus;
    CharacterTables tables;
    std::vector<AvatarId> avatars;
    std::vector<InventoryCharacter> characters;
    /// The characters' states as the last state listed them, shared with it until a character may have changed.
    mutable std::optional<Frozen<std::vector<InventoryCharacterState>>> characterStates;
    std::vector<InventorySeasonBadge> seasonBadges;
    mutable std::optional<InventoryAdBlock> adBlock; ///< Dropped by the first look after its end.
    int bestTrophyCount;
    AvatarId selectedAvatar;
    CharacterId selectedCharacter;
};

using IReadonlyInventory = Inventory;

} // namespace Quandrel::Games::Vtx
