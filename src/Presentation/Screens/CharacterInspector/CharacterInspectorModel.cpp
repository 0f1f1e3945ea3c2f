/*
 * Gathers what the inspector shows about one owned character into a single model. Build looks the
 * character up in the inventory, asks the onboarding and notification services for the flags, and
 * leaves stats, shots and skins to helpers. The helpers read the character's static data at its
 * current power level and, for stats, the next one. After that the model stands apart from the
 * profile, and PurchaseSkin changes the model's own list without touching the inventory.
 */
#include "Presentation/Screens/CharacterInspector/CharacterInspectorModel.h"

#include "Application/Services/Notifications/Notifications.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/Skins.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Map.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/Format.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

namespace {

const PowerAttributes& AttributesAt(const Character& character, int level) {
    // Looks for the entry by its level, not by its position, and turns the iterator into an index
    // so that at() can check it. With levels 1, 2 and 3, level 2 gives index 1, while level 4 is
    // not found, gives index 3 and throws std::out_of_range.
    return character.Powers.at(std::ranges::find(character.Powers, level, &PowerAttributes::Level) - character.Powers.begin());
}

StatMeterModel BuildStat(const InventoryCharacter& owned, StatType type, float PowerAttributes::* value) {
    const Character& character = owned.Character();
    const int current = owned.PowerLevel().Number;
    // At the top level there is no next entry to look up, so both values are the current one and
    // the stat shows no gain. At level 5 below the top, levels 5 and 6 are compared.
    const int next = owned.PowerLevel().IsMaxPowerLevel ? current : current + 1;

    const float currentValue = AttributesAt(character, current).*value;
    const float nextValue = AttributesAt(character, next).*value;
    // The last entry is taken by position, so Powers has to end with the highest level. An empty
    // list never gets this far, as AttributesAt throws first.
    return StatMeterModel::Create(type, currentValue, nextValue, character.Powers.back().*value, owned.UpgradeAvailable());
}

/// In the order in which they are learnt.
std::vector<ProShotCardModel> BuildProShots(const InventoryCharacter& owned) {
    const Character& character = owned.Character();
    const auto card = [&](Game::ShotType type, std::optional<int> level, std::optional<int> megaLevel = {}) {
        return ProShotCardModel::Create(owned.UpgradeAvailable(), type, owned.PowerLevel().Number, level, megaLevel);
    };

    std::vector cards{card(Game::ShotType::Chop, character.ChopAtPowerLevel, character.MegaChopAtPowerLevel),
                      card(Game::ShotType::ChopServe, character.ChopServeAtPowerLevel),
                      card(Game::ShotType::Flip, character.FlipAtPowerLevel),
                      card(Game::ShotType::Loop, character.LoopAtPowerLevel, character.MegaLoopAtPowerLevel)};
    // Shots without a standard level count as the largest int and go last, and equal levels keep
    // the order above. Levels 5, 3, none and 3 give ChopServe, Loop, Chop, Flip.
    std::ranges::stable_sort(cards, {},
                             [](const auto& shot) { return shot.StdPowerLevel.value_or(std::numeric_limits<int>::max()); });
    return cards;
}

} // namespace

bool CharacterInspectorModel::HasDiscountedSkins() const {
    // Owned skins have no price and are passed over, so buying the last discounted skin turns this
    // false.
    return std::ranges::any_of(Skins, [](const Skin& skin) { return skin.Price && skin.Price->HasDiscount(); });
}

void CharacterInspectorModel::PurchaseSkin(Vtx::SkinId skinId) {
    // An id that isn't in the list changes nothing. The list is not sorted again, so a bought skin
    // keeps its place until the next build.
    if (const auto skin = std::ranges::find(Skins, skinId, &Skin::Id); skin != Skins.end()) {
        skin->Purchase();
    }
}

CharacterInspectorModel CharacterInspectorModelBuilder::Build(CharacterId characterId, bool highlightSelect) const {
    const InventoryCharacter* owned = Profile()->Inventory().TryGetCharacterById(characterId);
    if (!owned) {
        throw QdInvalidOperationException(Format("Couldn't find char {0}", EnumName(characterId)));
    }

    const bool isSelected = Profile()->SelectedCharacter().Id() == characterId;
    // Takes precedence over the select highlight: HighlightSelect below is set only if this is
    // false, so the two are never on together.
    const bool highlightUpgrade = Use<OnboardingStatus>()->ShouldHighlightUpgradeFor(characterId);
    const auto isAboutCharacter = [&](const auto& notification) { return notification.CharacterId == characterId; };

    // Designated initialisers have to follow the order in which the struct declares its fields, so
    // a new field goes in the same place in both.
    return {.CharacterId = characterId,
            .SkinId = owned->SelectedSkinId(),
            .AvailableSkinIds = owned->SkinIds(),
            .CharacterRarity = owned->Rarity(),
            .CharacterType = owned->Type(),
            .HighlightSelect = highlightSelect && !isSelected && !highlightUpgrade,
            .HighlightUpgrade = highlightUpgrade,
            .IsNew = Resolve<INotificationList>()->Has<NewCharacterNotification>(isAboutCharacter),
            .IsRare = owned->Rarity() == CharacterRarity::Rare,
            .IsSelected = isSelected,
            .IsUpgradeAvailable = owned->UpgradeAvailable(),
            .IsUpgradeVisible = !owned->PowerLevel().IsMaxPowerLevel,
            .Power = Resolve<PowerModelBuilder>()->Build(owned->PowerLevel(), owned->PowerPointsCount()),
            .ProShots = BuildProShots(*owned),
            .Rank = Map::RankModel(*owned),
            .UpgradeCost = owned->PowerLevel().NextPowerLevelCost.Amount,
            .Skins = BuildSkins(characterId),
            .Stat_Backspin = BuildStat(*owned, StatType::Backspin, &PowerAttributes::Backspin),
            .Stat_Stamina = BuildStat(*owned, StatType::Stamina, &PowerAttributes::Stamina),
            .Stat_SmashPower = BuildStat(*owned, StatType::SmashPower, &PowerAttributes::SmashPower),
            .Stat_Tactics = BuildStat(*owned, StatType::Tactics, &PowerAttributes::Tactics),
            .Stat_Topspin = BuildStat(*owned, StatType::Topspin, &PowerAttributes::Topspin)};
}

std::vector<CharacterInspectorModel::Skin> CharacterInspectorModelBuilder::BuildSkins(CharacterId characterId) const {
    std::vector<CharacterInspectorModel::Skin> skins;
    for (const auto& summary : Use<AppRequestsAvailableSkinsForCharacter>()->Execute(characterId)) {
        skins.push_back({summary.SkinId, summary.Price});
    }

    // Owned ones first, then from the cheapest up; among equals the newest leads.
    std::ranges::sort(skins, {}, [](const CharacterInspectorModel::Skin& skin) {
        // Owned skins 7 and 9 and skin 4 at 100 get the keys (-1, -7), (-1, -9) and (100, -4),
        // which sort as 9, 7, 4. Using -1 rather than 0 keeps owned skins ahead of one that costs
        // nothing.
        return std::pair(skin.Price ? skin.Price->Value.Amount : -1, -std::to_underlying(skin.Id));
    });
    return skins;
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
