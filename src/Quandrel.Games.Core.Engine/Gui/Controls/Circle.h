#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"

namespace Quandrel::Games {

/// A filled circle.
class Circle : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Alpha = 1;
        Engine::Color Color = Engine::Color::White;
        bool Interactable = true;
        Ref<QdMaterial> Material; ///< Used as it is: `Alpha` and `Color` are not applied to it.
        float Radius = 0;         ///< The side of its square, and so its diameter. A stretched layout ignores it.
    };

    static Ref<Circle> Create(const CreateArgs& args);
};

} // namespace Quandrel::Games
