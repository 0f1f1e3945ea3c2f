/*
 * Carries a character's state from the builder to the presenter and view. It is filled once, and
 * the presenter then patches it after a successful purchase or selection instead of building it
 * again. The update methods touch just the field they name, so values derived from it at build
 * time stay as they were.
 */
#pragma once

#include "Core/Ids.h"
#include "Core/Price.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Skin.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/MeterModels.h"
#include "Presentation/Models/PowerModel.h"
#include "Presentation/Models/ProShotCardModel.h"
#include "Presentation/Screens/CharacterInspector/StatMeterModel.h"
#include "Presentation/Texts/T.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// One character that the player owns, with all that can be done to it.
struct CharacterInspectorModel {
    struct Skin {
        Vtx::SkinId Id{};
        std::optional<PriceFirm> Price; ///< None when the player owns it.

        // A missing price is the sole mark of ownership, so clearing it also ends any discount the
        // skin had.
        void Purchase() { Price.reset(); }
    };

    Vtx::CharacterId CharacterId{};
    Vtx::SkinId SkinId{}; ///< The one it wears.
    std::vector<Vtx::SkinId> AvailableSkinIds;
    Vtx::CharacterRarity CharacterRarity{};
    Vtx::CharacterType CharacterType{};
    // The builder leaves this off for a character that is already selected or has its upgrade
    // highlighted.
    bool HighlightSelect = false;
    bool HighlightUpgrade = false;
    bool IsNew = false;
    bool IsRare = false;
    bool IsSelected = false;
    bool IsUpgradeAvailable = false;
    // False at the highest power level. Below it this is true even when IsUpgradeAvailable is
    // false.
    bool IsUpgradeVisible = false;
    PowerModel Power;
    std::vector<ProShotCardModel> ProShots;
    RankModel Rank;
    int UpgradeCost = 0; ///< Coins.
    std::vector<Skin> Skins;
    StatMeterModel Stat_Backspin;
    StatMeterModel Stat_Stamina;
    StatMeterModel Stat_SmashPower;
    StatMeterModel Stat_Tactics;
    StatMeterModel Stat_Topspin;

    std::string CharacterBioT9NId() const { return T::meta_characters_bios(CharacterId); }
    std::string CharTypeT9nId() const { return T::meta_characters_types(CharacterType); }
    bool HasDiscountedSkins() const;

    void PurchaseSkin(Vtx::SkinId skinId);
    // Changes the id alone; power, stats and skins still belong to the character the model was
    // built for.
    void UpdateCharacterId(Vtx::CharacterId newCharacterId) { CharacterId = newCharacterId; }
    void UpdateSkin(Vtx::SkinId newSkinId) { SkinId = newSkinId; }
};

class CharacterInspectorModelBuilder final : public ModelBuilder {
public:
    /// Throws for a character that the player does not own.
    CharacterInspectorModel Build(CharacterId characterId, bool highlightSelect) const;

private:
    std::vector<CharacterInspectorModel::Skin> BuildSkins(CharacterId characterId) const;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
