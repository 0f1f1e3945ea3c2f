/*
 * Creates images with the shared material, which must be set beforehand; Prepare does so before a
 * derived control builds its parts.
 */
#include "Presentation/Screens/Home/HomeControl.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<Image> HomeControl::AddImage(std::string name, const Layout& layout, Sprite sprite, const Ref<Control>& parent) {
    return Image::Create({.Control = {.Parent = parent ? parent : Ref<Control>(this), .Layout = layout, .Name = std::move(name)},
                          .Material = material,
                          .Sprite = sprite});
}

} // namespace Quandrel::Games::Vtx::Screens::Home
