#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/VipConversion/VipConversionModel.h"

namespace Quandrel::Games::Vtx::Screens::VipConversion {

class VipConversionView;

/// Sells the VIP pass. The popup stays for another try unless the purchase goes through.
class VipConversionPresenter final : public Presenter<VipConversionModel, VipConversionView> {
public:
    void BuyRequested();

    /// Closes the popup with the result `false`.
    void SkipRequested();

private:
    Task<> Buy(Ref<IScope> scope);
};

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
