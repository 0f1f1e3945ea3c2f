#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"

#include <string>

namespace Quandrel::Games {

/// A rectangle of one colour, or of whatever a given material draws.
class Panel : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Alpha = 1;
        Engine::Color Color = Engine::Color::White;
        bool Interactable = false;
        Ref<QdMaterial> Material;         ///< Used as it is: `Alpha` and `Color` are not applied to it.
        Engine::Vector4 RaycastPadding{}; ///< Insets of the touch target: left, bottom, right, top.
    };

    template <std::derived_from<Panel> T = Panel, class... Args>
    static Ref<T> Create(const CreateArgs& args, Args&&... constructorArgs) {
        Ref<T> panel = Control::Create<T>(args.Control, std::forward<Args>(constructorArgs)...);
        panel->Panel::BuildPanel(args);
        return panel;
    }

    static Ref<Panel> CreateFromBounds(const Ref<IControlContainer>& parent, const Engine::Bounds& bounds, std::string name = "",
                                       Engine::Color color = Engine::Color::White);

private:
    void BuildPanel(const CreateArgs& args);
};

} // namespace Quandrel::Games
