/*
 * Builds the backdrop of a player's half: a coloured panel with a repeating strip of picture, and
 * the character's ground to lay over it. Both take their horizontal scale from the width of the
 * scaled screen.
 */
#include "Presentation/Controls/Backgrounds/PlayerBackground.h"

#include "Presentation/Bases/Catalogues.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

void CreatePlayerBackground(const PlayerBackgroundArgs& args) {
    const auto panel = Panel::Create({.Control = args.Control, .Color = args.Color});
    const Engine::Vector2 tileSize = args.Texture->BaseSize();

    // Having a value is what counts: a desaturation of 0 still selects the desaturating shader.
    const auto* shader = args.Desaturation ? ShaderStore::SelfIllum_Desaturate() : ShaderStore::SelfIllum();
    // The picture repeats sideways only. On a screen 390 wide, a tile 130 wide is drawn 3 times.
    const auto material = QdMaterial::Create(panel, shader, args.Texture)
                              ->SetFloat(ShaderProps::Desaturation, args.Desaturation.value_or(0))
                              ->SetMainTextureTiling({DeviceScreen::Instance()->ScreenSizeScaled.x / tileSize.x, 1})
                              ->SetMainTextureOffset({args.TextureOffsetX, 0})
                              ->SetRenderQueue(args.RenderQueue);

    // The strip is always one tile high; `ImageTop` is a distance down from the top edge, hence
    // the minus sign.
    const Layout layout =
        args.ImageTop ? StretchTop().Rect(0, -*args.ImageTop, 0, tileSize.y) : StretchBottom().Rect(0, 0, 0, tileSize.y);
    Image::Create({.Control = {.Parent = panel, .Layout = layout, .Name = "image"}, .Material = material});
}

Ref<Image> CreateHomeGround(const ControlArgs& args, CharacterId characterId, bool hasLost) {
    const Ref<QdTexture> texture = Catalogues::TextureLibrary().Character_HomeGround(characterId);
    const Engine::Vector2 size = texture->BaseSize();

    // One factor scales both sides, so the picture keeps its proportions: 780 by 400 on a screen
    // 390 wide becomes 390 by 200.
    const auto ground = Image::Create(
        {.Control = args,
         .Shader = hasLost ? ShaderStore::AlphaSelfIllum_Monochrome_MultFAlpha() : ShaderStore::AlphaSelfIllum_MultFAlpha(),
         .Size = size * (DeviceScreen::Instance()->ScreenSizeScaled.x / size.x),
         .Texture = texture});
    ground->Material()->SetFloat(ShaderProps::Darken, hasLost ? 2.2f : 1);
    return ground;
}

} // namespace Quandrel::Games::Vtx
