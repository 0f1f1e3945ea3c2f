/*
 * Declares the card and the arguments that it is built from in one call.
 */
#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

/// The card that introduces a league group, below its levels.
class LeagueGroupSection final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Engine::Color BackgroundColor;
        Sprite BatSprite;
        // An id that Build looks up in Texts(), not the text itself.
        std::string BodyT9NId;
        Ref<QdMaterial> Material;
        // Also an id; its text is split into two lines.
        std::string TitleT9NId;
    };

    static Ref<LeagueGroupSection> Create(const CreateArgs& args);

private:
    void Build(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
