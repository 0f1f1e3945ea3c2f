#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealModel.h"

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

class StarLeaguePrizeRevealView;

/// Closes the reveal after its last step.
class StarLeaguePrizeRevealPresenter final : public Presenter<StarLeaguePrizeRevealModel, StarLeaguePrizeRevealView> {
public:
    void CloseRequested();
};

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
