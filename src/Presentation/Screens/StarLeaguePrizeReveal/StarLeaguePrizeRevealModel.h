#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Presentation/Controls/Rewards/CurrencyReveal.h"
#include "Presentation/Frame/ServiceAccess.h"

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

/// A prize of the star league that has already been paid.
struct StarLeaguePrizeRevealModel {
    int BadgeStatus = 0; ///< Competitions won.
    CurrencyRevealModel CcyRevealFirm;
    CurrencyRevealModel CcyRevealHard;
    CurrencyRevealModel CcyRevealSoft;
    bool IsWinStreak = false;
    StarLeaguePrizeTier PrizeTier{};
};

class StarLeaguePrizeRevealModelBuilder final : public ModelBuilder {
public:
    /// Each reveal starts from the balances that the ones before it have left.
    StarLeaguePrizeRevealModel BuildForOrder_Firm_Soft_Hard(UpdatedField<FirmCcy> firmCcy, UpdatedField<SoftCcy> softCcy,
                                                            UpdatedField<HardCcy> hardCcy, int badgeStatus, bool isWinStreak,
                                                            StarLeaguePrizeTier prizeTier) const;
};

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
