#pragma once

#include "Application/UseCases/Summaries/StorePurchaseSummaries.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/SeasonPassTrayModel.h"

namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation {

/// What a VIP pass has just opened up.
struct VipPurchaseConfirmationModel {
    int NumRewards = 0; ///< Premium rewards that are now waiting.
    int SeasonNum = 1;
    SeasonPassTrayModel SeasonPass;
};

class VipPurchaseConfirmationModelBuilder final : public ModelBuilder {
public:
    VipPurchaseConfirmationModel Build(const UserPurchasesSeasonVipSummary& summary) const;
};

} // namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation
