#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Core/Ids.h"
#include "Core/Price.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Inventory/InventoryCharacter.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

struct AvailableSkinsForCharacterSummary {
    /// None for a skin that is owned or cannot be bought.
    std::optional<PriceFirm> Price;
    Vtx::SkinId SkinId{};
};

/// The skins that the shop lists for a character. Throws for a character that the player does not own.
class AppRequestsAvailableSkinsForCharacter : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    std::vector<AvailableSkinsForCharacterSummary> Execute(CharacterId characterId);
};

/// Buys a skin with credits and selects the character wearing it.
class UserPurchasesSkin : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<InventoryCharacter> Execute(CharacterId characterId, SkinId skinId);
};

} // namespace Quandrel::Games::Vtx
