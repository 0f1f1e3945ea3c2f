#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoPresenter.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoView.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

/// The popup that shows a power pack's odds, and sells it.
class PowerPackPurchaseInfoScreen final : public ScreenOf<PowerPackPurchaseInfoView> {
    float GetPosY() const override { return -90; }
};

const ScreenRegistration<PowerPackPurchaseInfoScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
