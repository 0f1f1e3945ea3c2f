#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/PowerLevel.h"
#include "Domain.Static/Models/Rank.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/PowerLevelRepo.h"
#include "Domain.Static/Repos/RankRepo.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The defaults are those of a character that has just been won.
struct InventoryCharacterState {
    CharacterId Id{};
    int MatchesPlayed = 0;
    int PowerLevel = 1;
    int PowerPointsCount = 0; ///< Ever received; upgrades do not consume them.
    SkinId SelectedSkinId = SkinId::Default;
    std::vector<SkinId> SkinIds{SkinId::Default};
    int TrophyCount = 0;

    bool operator==(const InventoryCharacterState&) const = default;
};

struct CharReceivesTrophiesSummary {
    UpdatedField<Vtx::Rank> Rank;
    UpdatedField<int> TrophyCount;
    std::optional<SoftCcy> RankUpReward;
};

/// The design tables behind owned characters.
struct CharacterTables {
    Ref<ICharacterRepo> Characters;
    Ref<IPowerLevelRepo> PowerLevels;
    Ref<IRankRepo> Ranks;
};

/// A character that the player owns, with its trophies, power and skins. A copy is a snapshot.
class InventoryCharacter : public ModelBase {
public:
    /// Throws when the tables know no such character or power level.
    InventoryCharacter(const CharacterTables& tables, InventoryCharacterState state,
                       Vtx::Cleanliness cleanliness = Vtx::Cleanliness::Clean);

    static InventoryCharacter CreateForUnlock(const CharacterTables& tables, CharacterId id);

    const InventoryCharacterState& State() const { return state; }

    /// The design record: shot unlock levels, power attributes, pack weights.
    const Vtx::Character& Character() const { return *character; }
    CharacterId Id() const { return state.Id; }
    const std::string& Name() const { return character->Name; }
    CharacterRarity Rarity() const { return character->Rarity; }
    CharacterType Type() const { return character->Type; }
    int MatchesPlayed() const { return state.MatchesPlayed; }

    const Vtx::PowerLevel& PowerLevel() const { return *powerLevel; }
    const PowerAttributes& CurPowerAttributes() const;
    int PowerPointsCount() const { return state.PowerPointsCount; }
    bool UpgradeAvailable() const;

    /// The power level that an upgrade would reach; throws when there is none or the points fall short.
    const Vtx::PowerLevel& PeekUpgrade() const;

    const Vtx::Rank& Rank() const;
    int RankProgress() const;
    int TrophyCount() const { return state.TrophyCount; }

    /// How many more trophies fit below the highest rank's threshold.
    int TrophiesAvailable() const;

    SkinId SelectedSkinId() const { return state.SelectedSkinId; }
    const std::vector<SkinId>& SkinIds() const { return state.SkinIds; }
    bool HasSkin(SkinId skinId) const;

    void StartMatch();
    void AddPowerPoints(int delta);
    void Upgrade();
    CharReceivesTrophiesSummary TryAddTrophies(int delta);
    void RemoveTrophies(int delta);
    void SelectSkinId(SkinId skinId);
    bool TryAddSkin(SkinId skinId);

    bool operator==(const InventoryCharacter& other) const { return Id() == other.Id(); }

private:
    bool OwnsSkinOrWarn(SkinId skinId) const;

    CharacterTables tables;
    const Vtx::Character* character;
    const Vtx::PowerLevel* powerLevel;
    InventoryCharacterState state;
};

using IReadonlyInvChar = InventoryCharacter;
using IChallengeCapableCharacter = InventoryCharacter;

} // namespace Quandrel::Games::Vtx
