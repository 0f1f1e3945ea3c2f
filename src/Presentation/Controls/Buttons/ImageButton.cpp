/*
 * Turns plain images into tappable ones; the close button is the same thing with a set layout and
 * name.
 */
#include "Presentation/Controls/Buttons/ImageButton.h"

#include "Quandrel.Games.Core.Engine/Gui/Controls.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlTweenExtensions.h"

#include <utility>

namespace Quandrel::Games::Vtx::ImageButton {

Ref<Image> Create(Image::CreateArgs args, Action onTap) {
    // Set on the local copy, so it holds whatever the caller passed.
    args.Interactable = true;
    auto image = Image::Create(args);
    ScaleOnTap(image);
    image->Tapped().Add(image, std::move(onTap));
    return image;
}

Ref<Image> CreateClose(const Ref<Control>& parent, Engine::Vector2 offset, const Ref<QdMaterial>& material, const Sprite& sprite,
                       Action onTap) {
    // With the pivot in the middle, an offset of (-20, -20) puts the picture's centre 20 in and 20
    // down from the corner.
    return Create({.Control = {.Parent = parent, .Layout = TopRight().Pivot_MiddleCenter().Offset(offset), .Name = "close"},
                   .Material = material,
                   .Sprite = sprite},
                  std::move(onTap));
}

} // namespace Quandrel::Games::Vtx::ImageButton
