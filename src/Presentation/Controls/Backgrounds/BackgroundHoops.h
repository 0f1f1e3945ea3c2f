#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Panel.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// The rings behind the home screen and the celebrations. Without a layout it covers the screen.
class BackgroundHoops final : public Panel {
public:
    struct CreateArgs {
        ControlArgs Control;
        float CenterY = 0; ///< From 0 at the bottom to 1 at the top.
        std::optional<Engine::Color> Color1;
        std::optional<Engine::Color> Color2;
        Ref<IScope> Scope; ///< Owns the material.
    };

    static Ref<BackgroundHoops> Create(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx
