#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedPresenter.h"
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedView.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased {

/// Thanks the player for buying an ad block.
class AdBlockPurchasedScreen final : public ScreenOf<AdBlockPurchasedView> {
    /// The view unlocks itself once its button is there.
    Task<> OnOpen(bool animate) override {
        view->SetVisible(true);
        return view->OnOpen(animate);
    }
};

const ScreenRegistration<AdBlockPurchasedScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased
