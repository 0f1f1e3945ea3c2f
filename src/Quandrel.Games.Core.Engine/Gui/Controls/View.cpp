/*
 * Gives a view a canvas of its own and routes its interactive and visible switches to that canvas.
 * The create function adds the canvas right after the view is constructed, so a subclass's
 * constructor runs too early to use the switches.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include "Engine/Graphics/Canvas.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderProps.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games {

void View::AddCanvas(const CreateArgs& args) {
    // Comes first, since both setters below go through this pointer.
    canvas = AddComponent<Engine::Canvas>();
    SetInteractive(args.Interactive);
    SetVisible(args.Visible);

    // Without a colour no graphic is added here, rather than a transparent one.
    if (args.BackgroundColor) {
        const auto material = QdMaterial::Create(this, ShaderStore::ColorConstant_MultFAlpha());
        material->SetColor(ShaderProps::Color, *args.BackgroundColor);
        AddComponent<RectangleGraphic>()->SetMaterial(material);
    }
}

bool View::Interactive() const {
    return canvas->TakesPointer();
}

void View::SetInteractive(bool interactive) {
    canvas->SetTakesPointer(interactive);
}

bool View::Visible() const {
    return canvas->IsSwitchedOn();
}

void View::SetVisible(bool visible) {
    canvas->SetSwitchedOn(visible);
}

} // namespace Quandrel::Games
