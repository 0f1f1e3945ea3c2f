#pragma once

#include "Presentation/Atlases/Interfaces/IBadgesSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/BadgesModel.h"

#include <array>

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class LegendBadge;
class LevelCircle;
class SeasonBadge;
class StarBadge;

/// A player's level and honours in a row that is as wide as those the player has. A badge is made when it is first shown.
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
    /// Before the badges that follow it, which may have been made already.
    ControlArgs SlotArgs(int slot, const Layout& layout);
    /// The badges in their order, each null until made.
    std::array<Control*, 4> Slots() const;

    Ref<QdMaterial> material;
    const IBadgesSprites* sprites = nullptr;
    Ref<LegendBadge> legendBadge;
    Ref<LevelCircle> levelCircle; ///< Only for a model with a level.
    Ref<SeasonBadge> seasonBadge;
    Ref<StarBadge> starBadge;
};

} // namespace Quandrel::Games::Vtx
