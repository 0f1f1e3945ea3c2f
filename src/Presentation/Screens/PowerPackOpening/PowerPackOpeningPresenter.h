#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

class PowerPackOpeningView;

/// Takes the player back to where the pack came from.
class PowerPackOpeningPresenter final : public Presenter<PowerPackOpeningModel, PowerPackOpeningView> {
public:
    void NextRequested();

private:
    void TransitionToDestination();
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
