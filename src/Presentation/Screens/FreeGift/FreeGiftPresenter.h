#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/FreeGift/FreeGiftModel.h"

namespace Quandrel::Games::Vtx::Screens::FreeGift {

class FreeGiftView;

/// Collects the gift, and closes the popup once it has landed in the tray.
class FreeGiftPresenter final : public Presenter<FreeGiftModel, FreeGiftView> {
public:
    void CollectRequested();

private:
    Task<> Collect();
};

} // namespace Quandrel::Games::Vtx::Screens::FreeGift
