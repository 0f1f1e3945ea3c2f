/*
 * Builds the circle as a rectangle graphic drawn with the circle shader, unless the caller brings
 * a material.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/Circle.h"

#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games {

Ref<Circle> Circle::Create(const CreateArgs& args) {
    auto circle = Control::Create<Circle>(args.Control);
    const Ref<QdMaterial> material = args.Material ? args.Material : circle->CreateMaterial(ShaderStore::Custom_Circle());
    circle->AddGraphic<RectangleGraphic>(material, args.Interactable)->SetClippable(false);

    // Colour and alpha would otherwise change a material that the caller may share.
    if (!args.Material) {
        circle->SetColor(args.Color);
        circle->SetAlpha(args.Alpha);
    }
    // A radius of 40 gives a square of 40 by 40.
    if (!args.Control.LayoutOrDefault().Anchor.IsStretched()) {
        circle->SetSizeDelta({args.Radius, args.Radius});
    }
    return circle;
}

} // namespace Quandrel::Games
