#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

/// The picture above the road, with the title, the level meter and, in the golden league, the season's countdown.
class Header final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<Header> Create(const CreateArgs& args, const RoadToGloryModel& model);

    IEvent<>& ScrollToCurrentLevelRequested() { return scrollToCurrentLevelRequested; }

private:
    void Build(const Ref<QdMaterial>& material, const RoadToGloryModel& model);
    void BuildTitle(const Ref<Control>& band, const Ref<QdMaterial>& material);

    Event<> scrollToCurrentLevelRequested{this};
};

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
