/*
 * Builds an image that takes taps, scales it under a press and hooks up the tap handler.
 */
#include "Presentation/Controls/ImageButton.h"

#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlTweenExtensions.h"

#include <utility>

namespace Quandrel::Games::Vtx::ImageButton {

Ref<Image> Create(Image::CreateArgs args, Action onTap) {
    // Set whatever the caller passed, on this function's copy.
    args.Interactable = true;
    auto image = Image::Create(args);
    ScaleOnTap(image);
    image->Tapped().Add(image, std::move(onTap));
    return image;
}

} // namespace Quandrel::Games::Vtx::ImageButton
