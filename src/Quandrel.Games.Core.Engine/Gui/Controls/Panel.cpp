/*
 * Builds a panel as one rectangle graphic, drawn with the caller's material or, when there is
 * none, with a new colour material that takes the colour and alpha of the arguments.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/Panel.h"

#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <utility>

namespace Quandrel::Games {

Ref<Panel> Panel::CreateFromBounds(const Ref<IControlContainer>& parent, const Engine::Bounds& bounds, std::string name,
                                   Engine::Color color) {
    // `Material` stays null and `Alpha` keeps its default of 1, so `BuildPanel` makes a colour
    // material here.
    return Create(
        {.Control = {.Parent = parent, .Layout = Layout::MiddleCenter(bounds.Center, bounds.Size()), .Name = std::move(name)},
         .Color = color});
}

void Panel::BuildPanel(const CreateArgs& args) {
    const Ref<QdMaterial> material = args.Material ? args.Material : CreateMaterial(ShaderStore::ColorConstant_MultFAlpha());
    AddGraphic<RectangleGraphic>(material, args.Interactable)->SetHitPadding(args.RaycastPadding);
    if (!args.Material) {
        SetColor(args.Color);
        SetAlpha(args.Alpha);
    }
}

} // namespace Quandrel::Games
