#pragma once

#include "Application/UseCases/Summaries/StorePurchaseSummaries.h"
#include "Presentation/Frame/ServiceAccess.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased {

/// The ad block that the player has just bought.
struct AdBlockPurchasedModel {
    AdBlockKind Kind{};

    bool IsInfinity() const { return Kind == AdBlockKind::Infinity; }
};

class AdBlockPurchasedModelBuilder final : public ModelBuilder {
public:
    AdBlockPurchasedModel Build(AdBlockKind kind) const { return {kind}; }
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased
