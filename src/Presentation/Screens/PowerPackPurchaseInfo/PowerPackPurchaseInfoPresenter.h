#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoModel.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

class PowerPackPurchaseInfoView;

/// Buys the pack with gems and leads on to its opening.
class PowerPackPurchaseInfoPresenter final : public Presenter<PowerPackPurchaseInfoModel, PowerPackPurchaseInfoView> {
public:
    void BuyRequested();
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
