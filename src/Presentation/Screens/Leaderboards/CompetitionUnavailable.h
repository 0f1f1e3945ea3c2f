#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// Stands in place of the weekly list while there is no competition to show.
class CompetitionUnavailable final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<CompetitionUnavailable> Create(const CreateArgs& args);

private:
    void Build(const Ref<QdMaterial>& material);
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
