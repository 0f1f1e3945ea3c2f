/*
 * Makes an image that tiles a hexagon texture over a gradient of two colours.
 */
#include "Presentation/Controls/Backgrounds/HexagonBackground.h"

#include "Presentation/Gui.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

namespace Quandrel::Games::Vtx {

Ref<Image> CreateHexagonBackground(const ControlArgs& control, const ColorPair& colors) {
    const auto texture = Catalogues::TextureLibrary().SeasonAnnouncement_Hexagon();
    const UvBuilder::Corners corners = UvBuilder::Quad();

    auto image = Image::Create({.Control = control,
                                .Shader = ShaderStore::Custom_Hexagons_Gradient(),
                                .Texture = texture,
                                .UVs1 = {corners.begin(), corners.end()}});
    // Tiling by the image's size keeps the cells constant: an image 400 wide with a texture 100
    // wide repeats it 8 times, 50 units each. The size is read once, here, so a later resize would
    // stretch the cells.
    image->Material()
        ->SetMainTextureTiling(2.0f * image->Transform().Size() / texture->Size())
        ->SetColor(ShaderProps::Color2, colors.First)
        ->SetColor(ShaderProps::Color3, colors.Second);
    return image;
}

} // namespace Quandrel::Games::Vtx
