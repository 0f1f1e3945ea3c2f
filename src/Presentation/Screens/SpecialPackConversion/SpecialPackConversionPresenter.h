#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialOfferModel.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

class SpecialOfferView;

/// Buys the pack of either offer popup in the store. After a purchase the popup closes with true, or makes way for the opening
/// of the pack's power pack.
class SpecialPackConversionPresenter final : public Presenter<SpecialOfferModel, SpecialOfferView> {
public:
    void BuyRequested();

private:
    Task<> Buy(Ref<IScope> scope);
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
