#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/Account_Found/Account_FoundPresenter.h"
#include "Presentation/Screens/Account_Found/Account_FoundView.h"

namespace Quandrel::Games::Vtx::Screens::Account_Found {

/// The popup that asks which profile to keep: the account's or this device's.
class Account_FoundScreen final : public ScreenOf<Account_FoundView> {
    float GetPosY() const override { return -62; }
    void OnModalLayerTapped() override { presenter->CancelRequested(); }
};

const ScreenRegistration<Account_FoundScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::Account_Found
