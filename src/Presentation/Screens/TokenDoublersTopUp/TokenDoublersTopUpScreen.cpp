#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpPresenter.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpView.h"

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

/// The popup in which the player gets more token doublers.
class TokenDoublersTopUpScreen final : public ScreenOf<TokenDoublersTopUpView> {
    float GetPosY() const override { return -128; }
};

const ScreenRegistration<TokenDoublersTopUpScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
