/*
 * Builds the ad block popup: a header with a two-line title and subtitle, and below it the weekly
 * card on the left and the infinity card on the right. Taps on the cards go to the presenter,
 * which runs the purchase and comes back to PurchaseNotAllowed if it may not start. Meanwhile a
 * routine started in OnOpen has the presenter shape the store's texts bit by bit, until none is
 * left or a purchase has been asked for.
 */
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionView.h"

#include "Presentation/Atlases/AdBlockConversion.h"
#include "Presentation/Controls/Buttons/ImageButton.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionPanel.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionPresenter.h"
#include "Presentation/Texts/VtxTextFormatter.h"
#include "Quandrel.Core/Lifetime/PostponedFrees.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

namespace {

const auto& atlas = Atlases::AdBlockConversion::Instance;

} // namespace

// The presenter turns touch input back on right after this call, without waiting for the message
// box.
void AdBlockConversionView::PurchaseNotAllowed() {
    MessageBoxes::GeneralError(nullptr);
}

// The routine's first run only flips opening to false and returns true, so it shapes nothing. From
// the second run on, ReadyPurchasesInQuietFrames decides, and its first false ends the routine.
Task<> AdBlockConversionView::OnOpen(bool) {
    // The player may tap an ad block as soon as the popup has opened, and the wait box that the tap brings shapes what the
    // store shows unless that is shaped already. From the frame after this one, which is the costliest; as a routine, rather
    // than a wait in each frame, which the frames would then have to free among what the screen under the popup tore down.
    StartCo([this, opening = true]() mutable { return std::exchange(opening, false) || ReadyPurchasesInQuietFrames(); });
    // The routine goes on by itself, so opening the popup does not wait for the texts.
    return Task<>::CompletedTask();
}

// True asks for another run. While frees are left, the presenter is not even called, so a run
// never shapes texts on top of pending frees; once the count is 0, the presenter's answer decides.
bool AdBlockConversionView::ReadyPurchasesInQuietFrames() {
    // The first frames after the popup opens often free what the screen under it tore down, and are heavy enough.
    return PostponedFreesLeft() > 0 || presenter->ReadyPurchases();
}

void AdBlockConversionView::Build() {
    const Engine::Vector2 header = atlas.Header().Size();
    commonMat = CreateMaterial(TextureLibrary().AdBlockConversion(), ShaderStore::AlphaSelfIllum());
    // The popup is as wide as the header and as tall as both pieces of art together: a header 204
    // tall over a panel 208 tall would make 412.
    BuildPopup({.Size = {header.x, header.y + atlas.Panel_Bottom().Size().y}});
}

void AdBlockConversionView::CreateHeader() {
    Image::Create(
        {.Control = {.Parent = this, .Layout = TopLeft(), .Name = "TopBar"}, .Material = commonMat, .Sprite = atlas.Header()});
    CreateTitle();
    CreateSubtitle();
    // Closes the view directly, as no one waits for an answer here.
    ImageButton::CreateClose(this, {-38, -106}, commonMat, atlas.PopUp_CloseBtn(), [this] { Close(); });
}

void AdBlockConversionView::CreateTitle() {
    // One text holds both lines, split because each has its own style and position. Negative y
    // points down, so the first line sits 13 units higher in Japanese, at -112, and 11 higher in
    // Korean, at -114, than the default of -125.
    const auto [line1, line2] = Texts().Get("screens.adBlockConversion.header.title").SplitToTwoLines();

    Label::Create({.Control = {.Parent = this,
                               .Layout = TopLeft().Pivot_BottomLeft().Offset(181, Select(-125.0f, {.jp = -112, .ko = -114})),
                               .Name = "title1"},
                   .Text = line1,
                   .QdStyle = VtxLabelStyles::DisplayMItalic(),
                   .Alignment = TextAlignment::BaselineLeft,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 2.5f},
                   .Width = 145});
    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(174, -90), .Name = "title2"},
                   .Text = line2,
                   .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
                   .Alignment = TextAlignment::TopLeft,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 2.5f},
                   .Width = 145});
}

void AdBlockConversionView::CreateSubtitle() {
    const auto [line1, line2] = Texts().Get("screens.adBlockConversion.header.subtitle").SplitToTwoLines();

    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_BottomLeft().Offset(167, -167), .Name = "subtitle1"},
                   .Text = line1,
                   .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                   .Alignment = TextAlignment::BaselineLeft,
                   .Face = {1.5f},
                   .Outline = {VtxColors::StrokeBlack, 4.5f},
                   .Width = 180});
    // Here Japanese and Korean go the other way, 6 and 3 units below the default of -152. Only
    // this second line passes through CustomHighlight.
    Label::Create({.Control = {.Parent = this,
                               .Layout = TopLeft().Offset(164, Select(-152.0f, {.jp = -158, .ko = -155})),
                               .Name = "subtitle2"},
                   .Text = VtxTextFormatter::CustomHighlight(line2, {.Color = VtxColors::RadicalRed}),
                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                   .Alignment = TextAlignment::TopLeft,
                   .Face = {1.4f},
                   .Outline = {VtxColors::StrokeBlack, 3.5f},
                   .Width = 198,
                   .WordSpacing = -8});
}

Ref<Control> AdBlockConversionView::CreateContentContainer() {
    return ControlContainer::Create({.Parent = this, .Layout = TopCenter().Offset(0, -204).Size(352, 208), .Name = "content"});
}

void AdBlockConversionView::CreateContent(const Ref<Control>& parent) {
    Image::Create({.Control = {.Parent = parent, .Layout = TopLeft(), .Name = "Background"},
                   .Material = commonMat,
                   .Sprite = atlas.Panel_Bottom()});

    // Each card is 162 wide and centred 86 from the middle, so the two leave a gap of 10 between
    // them and 9 to either side of the container, which is 352 wide.
    const auto weekly = AdBlockConversionPanel::Create(
        {.Control = {.Parent = parent, .Layout = TopCenter().Pivot_MiddleCenter().Offset(-86, -99.5f), .Name = "weekly"},
         .BorderSprites = atlas.WeeklyPanel(),
         .FillSprite = atlas.Weekly_Fill_Combined(),
         .HeaderSprite = atlas.Weekly_Strip(),
         .IconOffset = {2, 14},
         .IconSprite = atlas.Icon_Weekly(),
         .Material = commonMat,
         .SubtitleT9nId = "screens.adBlockConversion.weekly.subtitle",
         .TitleT9nId = "screens.adBlockConversion.weekly.title"},
        model->Weekly.Price);
    // The presenter turns touch input off as soon as either card is tapped, so the other cannot
    // start a second purchase meanwhile.
    weekly->Tapped().Add(this, {presenter, &AdBlockConversionPresenter::AdBlockWeeklyRequested});

    const auto infinity = AdBlockConversionPanel::Create(
        {.Control = {.Parent = parent, .Layout = TopCenter().Pivot_MiddleCenter().Offset(86, -99.5f), .Name = "infinity"},
         .BorderSprites = atlas.InfinityPanel(),
         .FillSprite = atlas.Infinity_Fill_Combined(),
         .HeaderSprite = atlas.Infinity_Strip(),
         .IconOffset = {18.5f, 13},
         .IconSprite = atlas.Icon_Infinity(),
         .Material = commonMat,
         .SubtitleT9nId = "screens.adBlockConversion.infinity.subtitle",
         .TitleT9nId = "screens.adBlockConversion.infinity.title"},
        model->Infinity.Price);
    infinity->Tapped().Add(this, {presenter, &AdBlockConversionPresenter::AdBlockInfinityRequested});
}

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
