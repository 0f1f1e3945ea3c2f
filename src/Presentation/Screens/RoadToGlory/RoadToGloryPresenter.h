#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

class RoadToGloryView;

/// Leads back home; the road itself changes nothing.
class RoadToGloryPresenter final : public Presenter<RoadToGloryModel, RoadToGloryView> {
public:
    void BackRequested();
};

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
