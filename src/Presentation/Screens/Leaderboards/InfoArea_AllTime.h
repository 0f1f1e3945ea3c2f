/*
 * Declares a control that is made through Create, which takes its placement and material and calls
 * the private Build, so callers have no second step.
 */
#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// Explains the all-time list.
class InfoArea_AllTime final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<InfoArea_AllTime> Create(const CreateArgs& args);

private:
    void Build(const Ref<QdMaterial>& material);
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
