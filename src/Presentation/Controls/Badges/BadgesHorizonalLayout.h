#pragma once

#include "Presentation/Atlases/Interfaces/IBadgesSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/BadgesModel.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class LegendBadge;
class LevelCircle;
class SeasonBadge;
class StarBadge;

/// A player's level and honours in a row that is as wide as those the player has.
class BadgesHorizonalLayout final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const IBadgesSprites* Sprites = nullptr;
    };

    static Ref<BadgesHorizonalLayout> Create(const CreateArgs& args, const BadgesModel& model);

    /// Shows another player's honours. The level stays as it was built.
    void Bind(const BadgesModel& model);

    void UpdateLayout();

private:
    void Build(const CreateArgs& args, const BadgesModel& model);

    Ref<LegendBadge> legendBadge;
    Ref<LevelCircle> levelCircle;
    Ref<SeasonBadge> seasonBadge;
    Ref<StarBadge> starBadge;
};

} // namespace Quandrel::Games::Vtx
