#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/VipConversion/VipConversionModel.h"

namespace Quandrel::Games::Vtx::Screens::VipConversion {

class VipConversionView;

/// Sells the VIP pass. The popup stays for another try unless the purchase goes through.
class VipConversionPresenter final : public Presenter<VipConversionModel, VipConversionView> {
public:
    void BuyRequested();
    /// Readies the next part of what the store shows for the purchase, for the frames before it is asked for. False once
    /// none is left.
    bool ReadyPurchase();

    /// Closes the popup with the result `false`.
    void SkipRequested();

private:
    Task<> Buy(Ref<IScope> scope);
};

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
