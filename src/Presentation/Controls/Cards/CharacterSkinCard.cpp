/*
 * Builds a fixed-size card showing one character skin: a base in two halves, the figure, a divider
 * and the quoted name. `Create` runs `Build` on each card, then adds chain, gradient, padlock and
 * unlock text when `UnlocksAtText` is set. The children are not kept in fields, so a change of
 * skin or lock state means making another card. `args.Sprites` is dereferenced throughout and must
 * not be null.
 */
#include "Presentation/Controls/Cards/CharacterSkinCard.h"

#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"

namespace Quandrel::Games::Vtx {

namespace {

// Every figure is centred on the same canvas, so one placement suits all characters and skins.
constexpr float FigureY = 36;
// Shrinks a figure drawn from `CharacterTexture`; one from `CharacterSprite` keeps its own scale.
constexpr float FigureScale = 0.6f;

} // namespace

Ref<CharacterSkinCard> CharacterSkinCard::Create(const CreateArgs& args) {
    auto card = Control::Create<CharacterSkinCard>(args.Control);
    card->Build(args);
    // The text is the lock itself: there is no separate flag, and `Create_Locked` dereferences it
    // without looking again.
    if (args.UnlocksAtText) {
        card->Create_Locked(args);
    }
    return card;
}

void CharacterSkinCard::Build(const CreateArgs& args) {
    SetSizeDelta({149, 201});
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "cardBase_Top"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->CharacterSkinCard_Base_Top()});
    CreateFigure(args);
    Image::Create({.Control = {.Parent = this, .Layout = BottomLeft(), .Name = "cardBase_Bottom"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->CharacterSkinCard_Base_Bottom()});
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(5, -146), .Name = "divider"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->CharacterSkinCard_Streak()});
    Label::CreateArgs name = NameLabel(args);
    // `NameLabel` leaves `Control` unset, so the place is filled in here. The label's top edge is
    // 34 above the card's bottom, just under the figure's 36.
    name.Control = {.Parent = this, .Layout = BottomCenter().Pivot_TopCenter().Offset(0, 34), .Name = "name"};
    Label::Create(name);
}

// Being static, it needs no card, so the same label can be had without building one. It reads only
// `CharacterName` and `HighlightColor`, and puts the name in double quotes. The width of 132
// leaves 8.5 free on either side of the 149 wide card.
Label::CreateArgs CharacterSkinCard::NameLabel(const CreateArgs& args) {
    return {.Text = VtxTextFormatter::CustomHighlight(Format("\"{0}\"", args.CharacterName), {.Color = args.HighlightColor}),
            .QdStyle = VtxLabelStyles::HeadingXLItalic(),
            .CharacterSpacing = -4,
            .Face = {1.2f},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .Outline = {VtxColors::StrokeBlack, 3},
            .Width = 132};
}

// The figure of `Coach` is made but left disabled. As that is also the default `CharacterId`, a
// caller must set another id for the figure to show.
void CharacterSkinCard::CreateFigure(const CreateArgs& args) {
    ControlArgs place{.Parent = this,
                      .Enabled = args.CharacterId != CharacterId::Coach,
                      .Layout = BottomCenter().Offset(0, FigureY),
                      .Name = "character"};
    // A sprite wins over a texture when both are given. It comes from the card's atlas, so it can
    // share `args.Material`, whereas a loose texture needs a shader of its own.
    if (args.CharacterSprite) {
        Image::Create({.Control = place, .Material = args.Material, .Sprite = args.CharacterSprite});
        return;
    }

    place.ScaleF = FigureScale;
    Image::Create({.Control = place, .Shader = ShaderStore::AlphaSelfIllum(), .Texture = args.CharacterTexture});
}

void CharacterSkinCard::Create_Locked(const CreateArgs& args) {
    Image::Create({.Control = {.Parent = this, .Layout = TopRight().Offset(6.5f, 5.5f), .Name = "chain"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->CharacterSkinCard_Chain()});
    Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = StretchBottom().Pivot_BottomLeft().Rect(4.8f, 4.8f, 4.8f), .Name = "gradient"},
         .Material = args.Material,
         .Sprites = args.Sprites->Card_Gradient()});
    Image::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(12, -2), .Name = "padlock"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->CharacterSkinCard_Padlock()});
    // The text starts at 55, to the right of the padlock, and its width of 85 ends it at 140,
    // inside the card's 149.
    Label::Create({.Control = {.Parent = this, .Layout = BottomLeft().Pivot_MiddleLeft().Offset(55, 22), .Name = "unlocksAt"},
                   .Text = VtxTextFormatter::CustomHighlight(*args.UnlocksAtText, {.Color = VtxColors::TextWhite, .SizeRel = 4}),
                   .QdStyle = VtxLabelStyles::HeadingL(),
                   .CharacterSpacing = -0.5f,
                   .Color = VtxColors::TextYellow,
                   .LineSpacing = -20,
                   .VerticalAlignment = VerticalTextAlignment::Middle,
                   .Width = 85});
}

} // namespace Quandrel::Games::Vtx
