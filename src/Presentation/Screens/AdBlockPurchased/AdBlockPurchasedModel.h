#pragma once

#include "Application/UseCases/Summaries/StorePurchaseSummaries.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased {

/// The ad block that the player has just bought.
struct AdBlockPurchasedModel {
    AdBlockKind Kind{};

    bool IsInfinity() const { return Kind == AdBlockKind::Infinity; }
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased
