/*
 * Works out which balances each of the three currency reveals starts from, using the old and new
 * value of each currency.
 */
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealModel.h"

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

// The order in the name is a contract with the view, which has to queue firm, then soft, then
// hard. In another order the starting balances would no longer follow on from one another.
StarLeaguePrizeRevealModel StarLeaguePrizeRevealModelBuilder::BuildForOrder_Firm_Soft_Hard(UpdatedField<FirmCcy> firmCcy,
                                                                                           UpdatedField<SoftCcy> softCcy,
                                                                                           UpdatedField<HardCcy> hardCcy,
                                                                                           int badgeStatus, bool isWinStreak,
                                                                                           StarLeaguePrizeTier prizeTier) const {
    // Hard currency comes last, so its old value serves all three. With firm 100 to 150, soft 20
    // to 30 and hard 5 to 7, the reveals start from 100/20/5, then 150/20/5, then 150/30/5.
    const auto reveal = [&](FirmCcy credits, SoftCcy coins, ICurrency reward) -> CurrencyRevealModel {
        return {.InitialFirmCcy = credits.Amount,
                .InitialHardCcy = hardCcy.OldValue.Amount,
                .InitialSoftCcy = coins.Amount,
                .Reward = reward};
    };
    return {.BadgeStatus = badgeStatus,
            .CcyRevealFirm = reveal(firmCcy.OldValue, softCcy.OldValue, firmCcy.Delta()),
            .CcyRevealHard = reveal(firmCcy.NewValue, softCcy.NewValue, hardCcy.Delta()),
            .CcyRevealSoft = reveal(firmCcy.NewValue, softCcy.OldValue, softCcy.Delta()),
            .IsWinStreak = isWinStreak,
            .PrizeTier = prizeTier};
}

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
