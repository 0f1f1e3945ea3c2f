/*
 * Declares a button that is made through its static Create, which takes its look, text and width
 * in one argument struct.
 */
#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// A large three-slice button with outlined text.
class ButtonXL final : public VtxControl {
public:
    // Width has to be set, since it defaults to 0. There is no height, as the sprites determine
    // it.
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Image3PatchSprites Sprites;
        Games::Text Text;
        float Width = 0;
    };

    static Ref<ButtonXL> Create(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx::Screens::Home
