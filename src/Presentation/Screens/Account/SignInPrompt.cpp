/*
 * Builds the sign-in popup's content once, from fixed offsets below its top edge. `Create` makes
 * the shared material first, then the card, the disk with its close button, the sign-in buttons
 * and the texts. Two inputs change the layout: `IsApplePlatform` adds a row of buttons, and `Drop`
 * lengthens the card and lowers what stands under the title. The two have to stay in step across
 * the methods, as each works out its own positions.
 */
#include "Presentation/Screens/Account/SignInPrompt.h"

#include "Presentation/Atlases/SignInReminder.h"
#include "Presentation/Controls/Buttons/SignInButton.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"

namespace Quandrel::Games::Vtx::Screens::Account {

namespace {

// The sprites here are drawn with `commonMat`, which is made from the SignInReminder texture, so a
// sprite from another atlas would need its own material.
const auto& atlas = Atlases::SignInReminder::Instance;

} // namespace

Ref<SignInPrompt> SignInPrompt::Create(const CreateArgs& args) {
    // The root has no height of its own: children hang from its top centre, hence the negative
    // vertical offsets.
    auto prompt = Control::Create<SignInPrompt>(
        {.Parent = args.Parent, .Layout = StretchCenter().Rect(0, 0, 352, 0).Pivot_TopCenter(), .Name = "content"});
    // Has to come before the Create calls below, which hand this material to their images.
    prompt->commonMat = QdMaterial::Create(prompt, ShaderStore::AlphaSelfIllum(), TextureLibrary().SignInReminder());
    prompt->CreateCard(args);
    prompt->CreateDisk(args);
    prompt->CreateButtons(args);
    prompt->CreateTexts(args);
    return prompt;
}

void SignInPrompt::CreateCard(const CreateArgs& args) {
    // The 52 units between the two heights are the gap between the button rows. With no drop the
    // card ends at -12 - 416 = -428 with two rows and at -376 with one, in both cases 46 below the
    // last button's `PosY`.
    const float height = (args.IsApplePlatform ? 416 : 364) + args.Drop;
    const auto card =
        Image9Patch::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -12).Size(352, height), .Name = "card"},
                             .Material = commonMat,
                             .Sprites = atlas.SignIn_Card()});
    // Anchored to the card's lower edge, so it follows when the height changes.
    Image::Create({.Control = {.Parent = card, .Layout = BottomCenter().Offset(0, 5), .Name = "sky"},
                   .Material = commonMat,
                   .Sprite = atlas.SignIn_Sky()});
}

void SignInPrompt::CreateDisk(const CreateArgs& args) {
    Image::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -117), .Name = "Glow", .ScaleF = 1.54f},
         .Material = commonMat,
         .Sprite = atlas.SignIn_Glow()});
    // The disk's centre sits 6 units under the glow's, and only the disk is tilted.
    Image::Create({.Control = {.Parent = this,
                               .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -123),
                               .Name = "Disk",
                               .RotationZ = -13,
                               .ScaleF = 1.42f},
                   .Material = commonMat,
                   .Sprite = atlas.SignIn_FloppyDisk()});
    // The card reaches 176 to the right and starts at -12, so this centre is 24 units in from both
    // edges of its corner.
    ImageButton::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(152, -36), .Name = "close"},
         .Material = commonMat,
         .Sprite = atlas.PopUp_CloseBtn()},
        args.OnClose);
}

void SignInPrompt::CreateButtons(const CreateArgs& args) {
    // A drop of 20 puts the rows at -350 and -402. The card grows by the same 20, which keeps the
    // margin under them.
    const float firstRow = -330 - args.Drop;
    const float secondRow = -382 - args.Drop;

    if (args.IsApplePlatform) {
        SignInButton::Create({.Parent = this,
                              .PosY = firstRow,
                              .Provider = AuthProvider::Apple,
                              .Language = args.Language,
                              .OnTap = args.OnApple});
    }
    // Without the Apple button, Google moves up to the first row, so no gap is left above it.
    SignInButton::Create({.Parent = this,
                          .PosY = args.IsApplePlatform ? secondRow : firstRow,
                          .Provider = AuthProvider::Google,
                          .Language = args.Language,
                          .OnTap = args.OnGoogle});
}

void SignInPrompt::CreateTexts(const CreateArgs& args) {
    Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopRight().Offset(-81, -212), .Name = "Halftone"},
                   .Material = commonMat,
                   .Sprite = atlas.SignIn_Halftone()});
    // Ignores `Drop`: the text is centred on -235, so a taller title spreads both up and down from
    // there, and the caller makes room below with `Drop`.
    Label::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleLeft().Offset(-87, -235).Size(250, 70), .Name = "Title"},
         .Text = VtxTextFormatter::CustomHighlight(Texts().Get(args.TitleT9nId), HighlightOptions{.SizeRel = 5}),
         .QdStyle = VtxLabelStyles::DisplayMItalic(),
         .CharacterSpacing = -2,
         .Face = {1},
         .HorizontalAlignment = HorizontalTextAlignment::Left,
         .LineSpacing = args.TitleLineSpacing,
         .Outline = {VtxColors::StrokeBlack, 2.5f},
         .VerticalAlignment = VerticalTextAlignment::Middle});
    // Aligned to the top, so more lines grow towards the buttons. The first row's `PosY` is 70
    // units below this top edge, whatever the drop.
    Label::Create({.Control = {.Parent = this,
                               .Layout = TopCenter().Pivot_TopLeft().Offset(-92, -260 - args.Drop).Width(254),
                               .Name = "Subtitle"},
                   .Text = Texts().Get(args.SubtitleT9nId),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .CharacterSpacing = -3.5f,
                   .Color = VtxColors::TextYellow,
                   .Face = {0},
                   .HorizontalAlignment = HorizontalTextAlignment::Left,
                   .LineSpacing = args.SubtitleLineSpacing,
                   .Outline = {VtxColors::Black, 2},
                   .VerticalAlignment = VerticalTextAlignment::Top});
}

} // namespace Quandrel::Games::Vtx::Screens::Account
