#pragma once

#include "Presentation/Screens/SpecialPackConversion/SpecialOfferView.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionPresenter.h"
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionModel_Old.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old {

using SpecialPackConversion::SpecialOfferView;
using SpecialPackConversion::SpecialPackConversionPresenter;
using SpecialPackConversion::SpecialPackConversionRewarder;

/// A winter card, whichever pack it shows: coins, gems, doublers and an avatar, with the discount and a countdown.
class SpecialPackConversionView_Old final
    : public ViewOf<SpecialPackConversionModel_Old, SpecialPackConversionPresenter, SpecialOfferView> {
    void Build() override;
    void BuildHeader();
    void BuildProducts();
    void BuildSnowflakes();
    void BuildDiscount();
    void BuildTimer();

    SpecialPackConversionRewarder::Flights RewardFlights() const override;
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old
