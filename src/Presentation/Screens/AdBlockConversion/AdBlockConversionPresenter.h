#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionModel.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

class AdBlockConversionView;

/// Sells either ad block. The popup stays for another try unless the purchase goes through.
class AdBlockConversionPresenter final : public Presenter<AdBlockConversionModel, AdBlockConversionView> {
public:
    void AdBlockInfinityRequested() { MakePurchase(model->Infinity.ProductId); }
    void AdBlockWeeklyRequested() { MakePurchase(model->Weekly.ProductId); }

private:
    void MakePurchase(const std::string& productId);
    Task<> Buy(std::string productId, Ref<IScope> scope);
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
