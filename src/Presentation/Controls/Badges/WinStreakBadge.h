#pragma once

#include "Presentation/Atlases/Interfaces/IWinStreakBadgeSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/WinStreakModels.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A small win-streak meter with its bonus written across the foot.
class WinStreakBadge final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const IWinStreakBadgeSprites* Sprites = nullptr;
    };

    static Ref<WinStreakBadge> Create(const CreateArgs& args, const WinStreakBadgeModel& model);
};

} // namespace Quandrel::Games::Vtx
