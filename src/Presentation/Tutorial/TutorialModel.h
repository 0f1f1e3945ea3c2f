#pragma once

#include "Presentation/Game/MatchModel.h"

namespace Quandrel::Games::Vtx {

enum class TutorialReturnTarget { Home, OnboardingMatch };

/// Opens the tutorial: a scripted match against the coach.
struct TutorialModel {
    bool AllowSignIn = false; ///< Offers a returning player to restore their account.
    MatchModel Match;
    TutorialReturnTarget ReturnTarget = TutorialReturnTarget::Home;
};

class TutorialModelBuilder final : public ModelBuilder {
public:
    TutorialModel Build(TutorialReturnTarget returnTarget, bool allowSignIn) const;
};

} // namespace Quandrel::Games::Vtx
