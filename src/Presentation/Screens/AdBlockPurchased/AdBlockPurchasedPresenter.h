/*
 * Declares the one request that the celebration view makes of its presenter; the view's `Build`
 * binds it to the footer.
 */
#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedModel.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased {

class AdBlockPurchasedView;

/// Leads home.
class AdBlockPurchasedPresenter final : public Presenter<AdBlockPurchasedModel, AdBlockPurchasedView> {
public:
    void NextRequested();
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased
