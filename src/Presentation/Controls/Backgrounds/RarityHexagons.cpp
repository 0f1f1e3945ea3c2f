/*
 * Makes a hexagon image from a sprite and colours its material by rarity. `Create` ends in
 * `Recolor`, which callers can also use later to show another rarity without building a new image.
 */
#include "Presentation/Controls/Backgrounds/RarityHexagons.h"

#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

namespace Quandrel::Games::Vtx {

Ref<Image> RarityHexagons::Create(const ControlArgs& control, const Ref<QdTexture>& texture, const Sprite& sprite,
                                  CharacterRarity rarity) {
    const auto corners = UvBuilder::Quad();
    auto image = Image::Create({.Control = control,
                                .Shader = ShaderStore::Custom_Hexagons_Gradient(),
                                .Sprite = sprite,
                                .Texture = texture,
                                .UVs1 = {corners.begin(), corners.end()}});

    Recolor(*image->Material(), rarity);
    return image;
}

// Sets all three colours each time, so nothing of an earlier rarity remains: the fill goes to
// `Color1` and the gradient to `Color2` and `Color3`. Any other image that shares the material
// changes too.
void RarityHexagons::Recolor(QdMaterial& material, CharacterRarity rarity) {
    const ColorPair gradient = VtxColors::CharacterRarityGradients(rarity);
    material.SetColor(ShaderProps::Color1, VtxColors::CharacterRarityHexagonFill(rarity));
    material.SetColor(ShaderProps::Color2, gradient.First);
    material.SetColor(ShaderProps::Color3, gradient.Second);
}

} // namespace Quandrel::Games::Vtx
