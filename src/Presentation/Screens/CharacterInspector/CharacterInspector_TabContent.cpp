/*
 * Draws what the inspector's pages share: the background, the character's figure on its streak,
 * and the ring that marks a selection. CreateBackground keeps the material that the streak and the
 * derived pages draw with, so it runs first. Create_Character has to run before UpdateSkin or
 * BounceCharacter, which use the figure without checking for it.
 */
#include "Presentation/Screens/CharacterInspector/CharacterInspector_TabContent.h"

#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

namespace {

const auto& atlas = Atlases::CharacterInspector::Instance;

// Every figure is centred on the same canvas, so one placement suits all characters and skins.
constexpr Engine::Vector2 FigureFeet{90, -212};
// The figure's scale at rest, which the bounce and a change of skin both return to.
constexpr float FigureScale = 0.72f;

} // namespace

void CharacterInspector_TabContent::CreateBackground(const CreateArgs& args, const Sprite& body, float bodyY) {
    commonMat = args.Material;

    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(0, bodyY), .Name = "body"},
                   .Material = commonMat,
                   .Sprite = body});
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "body_common"},
                   .Material = commonMat,
                   .Sprite = atlas.Content_Background_Common()});
}

void CharacterInspector_TabContent::Create_Character(CharacterId characterId, SkinId skinId) {
    // Made with its own shader and texture instead of commonMat, so UpdateSkin can swap the
    // texture without touching the rest of the page.
    character = Image::Create({.Control = {.Parent = this,
                                           .Layout = TopLeft().Pivot_BottomCenter().Offset(FigureFeet),
                                           .Name = "character",
                                           .ScaleF = FigureScale},
                               .Shader = ShaderStore::AlphaSelfIllum(),
                               .Texture = TextureLibrary().Character_FullBody(characterId, skinId)});

    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(2, -205), .Name = "divider_streak"},
                   .Material = commonMat,
                   .Sprite = atlas.Divider_Streak()});
}

void CharacterInspector_TabContent::UpdateSkin(CharacterId characterId, SkinId skinId) {
    character->Material()->SetMainTexture(TextureLibrary().Character_FullBody(characterId, skinId));
    // Back to the scale at rest, since a bounce may have left the figure larger at this moment.
    character->SetScaleF(FigureScale);
}

IPromise<> CharacterInspector_TabContent::BounceCharacter(float delay) {
    // Only this first half takes the delay. It swells the figure to 0.792, a tenth above its 0.72,
    // and the second half brings it back.
    co_await character->ScaleTo(0.1f, 1.1f * FigureScale, {.Delay = delay});
    co_await character->ScaleTo(0.1f, FigureScale, {.Easing = Ease::OutBack});
}

Ref<Image> CreateSelectedLasso(const ControlArgs& control, const Ref<QdMaterial>& material) {
    auto lasso = Image::Create({.Control = control, .Material = material, .Sprite = atlas.Selected_Lasso()});

    // A child of the ring, so the caller places both through the one control.
    Label::Create({.Control = {.Parent = lasso, .Layout = TopLeft().Offset(8.5f, -12).Width(94), .Name = "text"},
                   .Text = Control::Texts().Get("screens.characterInspector.selected"),
                   .QdStyle = VtxLabelStyles::HeadingXXL(),
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .VerticalAlignment = VerticalTextAlignment::Middle});
    return lasso;
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
