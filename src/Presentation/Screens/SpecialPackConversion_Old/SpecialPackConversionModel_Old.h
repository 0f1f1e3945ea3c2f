#pragma once

#include "Domain/Economy/Offers.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialOfferModel.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old {

using SpecialPackConversion::SpecialPackConversionRewardTarget;

/// The offer of a themed pack, which runs for a limited time.
struct SpecialPackConversionModel_Old : SpecialPackConversion::SpecialOfferModel {
    int AmountCoins = 0;
    int AmountGems = 0;
    int AmountTokenDoublers = 0;
    int Discount = 0; ///< Percent.
    DateTime EndTime;
};

/// Both forms throw unless the pack is on offer.
class SpecialPackConversionModelBuilder_Old final : public ModelBuilder {
public:
    /// For the global offer.
    SpecialPackConversionModel_Old Build(const SpecialPackConversionRewardTarget& target) const;
    SpecialPackConversionModel_Old Build(SpecialPackType packId, const SpecialPackConversionRewardTarget& target) const;

private:
    SpecialPackConversionModel_Old BuildFor(const ActiveOffer& offer, const SpecialPackConversionRewardTarget& target) const;
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old
