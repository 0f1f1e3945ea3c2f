#pragma once

#include "Presentation/Atlases/Interfaces/ILevelCircleSprites.h"
#include "Presentation/Models/BadgesModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The player's level on a disc in the colour of the league.
class LevelCircle final : public Image {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool Interactable = false;
        Ref<QdMaterial> Material;
        const ILevelCircleSprites* Sprites = nullptr;
    };

    static Ref<LevelCircle> Create(const CreateArgs& args, const LevelCircleModel& model);

    /// Writes the word for level and the number on a disc; the level meter has one of its own. Gives the number.
    static Ref<Label> CreateLabels(const Ref<Control>& parent, const LevelCircleModel& model, const Layout& titleLayout,
                                   const Layout& numberLayout);
};

} // namespace Quandrel::Games::Vtx
