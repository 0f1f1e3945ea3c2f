#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationPresenter.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationView.h"

namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation {

/// Welcomes a new VIP.
class VipPurchaseConfirmationScreen final : public ScreenOf<VipPurchaseConfirmationView> {
    /// The view unlocks itself once its button is there.
    Task<> OnOpen(bool animate) override {
        view->SetVisible(true);
        return view->OnOpen(animate);
    }
};

const ScreenRegistration<VipPurchaseConfirmationScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation
