/*
 * Builds a three-slice picture whose sides stretch and whose centre does not, making up side
 * sprites from the centre's edge columns where none are given.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/ImagePillarbox.h"

#include "Quandrel.Games.Core.Engine/Gui/Graphics/SlicedGraphics.h"

namespace Quandrel::Games {

namespace {

ImagePillarboxSprites WholeOf(const QdTexture& texture) {
    return Sprite(0, 0, texture.BaseSize().x, texture.BaseSize().y);
}

Image3PatchSprites WithSides(const ImagePillarboxSprites& sprites) {
    // Taken down its middle, so that stretching a column does not blend its neighbours in.
    const Engine::Rect center = sprites.Center.Rect;
    // A column has no width, so its whole area shows one u. For a centre from x 10 to 30 the sides
    // are taken at 10.5 and 29.5.
    const auto column = [&center](float x) { return Sprite(x + 0.5f, center.y, 0, center.height); };
    return {sprites.Left.value_or(column(center.x)), sprites.Center, sprites.Right.value_or(column(center.Max().x - 1))};
}

} // namespace

Ref<ImagePillarbox> ImagePillarbox::Create(const CreateArgs& args) {
    auto image = Control::Create<ImagePillarbox>(args.Control);
    const Ref<QdMaterial> material = args.Material ? args.Material : image->CreateMaterial(args.Shader, args.Texture);
    const auto renderer = image->AddGraphic<ThreeSliceGraphic>(material, args.Interactable, ThreeSliceGraphic::Stretch::Sides);
    // The texture is asked of the material, so a material passed in works too; without sprites it
    // must have a main texture.
    renderer->SetSprites(WithSides(args.Sprites ? *args.Sprites : WholeOf(*material->MainTexture())));
    return image;
}

} // namespace Quandrel::Games
