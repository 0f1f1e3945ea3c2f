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
    /// Shapes the next few of the texts that the store shows for a purchase of either ad block, for the frames before one is
    /// asked for. False once none is left, or one has been asked for.
    bool ReadyPurchases();

private:
    void MakePurchase(const std::string& productId);
    Task<> Buy(std::string productId, Ref<IScope> scope);

    bool weeklyReadied = false;
    bool purchaseAsked = false;
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
