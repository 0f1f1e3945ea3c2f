#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/TutorialSignIn/TutorialSignInPresenter.h"
#include "Presentation/Screens/TutorialSignIn/TutorialSignInView.h"

namespace Quandrel::Games::Vtx::Screens::TutorialSignIn {

/// The tutorial's popup for a device that has two providers to choose from.
class TutorialSignInScreen final : public ScreenOf<TutorialSignInView> {
    float Darkness() const override { return 0.5f; }
    float GetPosY() const override { return -100; }
};

const ScreenRegistration<TutorialSignInScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::TutorialSignIn
