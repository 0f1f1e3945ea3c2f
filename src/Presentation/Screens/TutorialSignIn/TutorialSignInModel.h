#pragma once

#include "Presentation/Screens/SignInReminder/SignInReminderModel.h"

namespace Quandrel::Games::Vtx::Screens::TutorialSignIn {

/// Opens the popup that lets a returning player choose the provider to restore from.
struct TutorialSignInModel : SignInReminder::SignInReminderModel {};

class TutorialSignInModelBuilder final : public ModelBuilder {
public:
    TutorialSignInModel Build() const { return {BuildModel<SignInReminder::SignInReminderModelBuilder>()}; }
};

} // namespace Quandrel::Games::Vtx::Screens::TutorialSignIn
