#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/WinStreakModels.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

/// The chance of drawing a character of each rarity, in whole percent.
struct PowerPackOdds {
    int Common = 0;
    int Rare = 0;
    int Epic = 0;

    /// Rounds fractions of 1 down, then hands what is missing from 100 to the largest remainders.
    static PowerPackOdds FromFractions(float common, float rare, float epic);

    bool operator==(const PowerPackOdds&) const = default;
};

/// What the player is told about a power pack before buying it.
struct PowerPackPurchaseInfoModel {
    int NumCharacters = 0;
    PowerPackOdds Odds;
    Vtx::PowerPackType PowerPackType{};
    HardCcy Price;
    std::optional<WinStreakBadgeModel> WinStreak;
};

class PowerPackPurchaseInfoModelBuilder final : public ModelBuilder {
public:
    PowerPackPurchaseInfoModel Build(PowerPackType type) const;
};

using IPowerPackPurchaseInfoModelBuilder = PowerPackPurchaseInfoModelBuilder;

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
