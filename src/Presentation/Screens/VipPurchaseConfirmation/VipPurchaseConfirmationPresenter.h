#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationModel.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {
struct SeasonPassModel;
} // namespace Quandrel::Games::Vtx::Screens::SeasonPass

namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation {

class VipPurchaseConfirmationView;

/// Leads to the rewards that the pass has opened.
class VipPurchaseConfirmationPresenter final : public Presenter<VipPurchaseConfirmationModel, VipPurchaseConfirmationView> {
public:
    void CollectRequested();

private:
    SeasonPass::SeasonPassModel SeasonPassModel() const;
};

} // namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation
