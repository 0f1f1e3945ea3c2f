/*
 * Lays out the popup: a header with a close button, an intro, a band with the two profile panels,
 * and the confirm button. A tap on a panel goes to the presenter, which records the choice and
 * calls back into SelectCloudProfile or SelectLocalProfile to switch the panels. The confirm
 * button is the same for both choices, as the presenter alone knows which one holds.
 */
#include "Presentation/Screens/Account_Found/Account_FoundView.h"

#include "Presentation/Atlases/AccountFound.h"
#include "Presentation/Controls/Panels/PopupChrome.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Account_Found/Account_FoundPresenter.h"

namespace Quandrel::Games::Vtx::Screens::Account_Found {

namespace {

const auto& atlas = Atlases::AccountFound::Instance;

} // namespace

// Sets both panels on each call, whichever was selected before, so that exactly one ends up
// selected. Both are built with the selected sprites, so the first call needs the Deselect as much
// as later ones do.
void Account_FoundView::SelectCloudProfile() {
    cloudPanel->Select();
    localPanel->Deselect();
}

void Account_FoundView::SelectLocalProfile() {
    cloudPanel->Deselect();
    localPanel->Select();
}

void Account_FoundView::Build() {
    // CreateHeader, CreateContent and CreateProfilePanels all pass this material on, so it is made
    // before BuildPopup.
    commonMat = CreateMaterial(TextureLibrary().AccountFound(), ShaderStore::AlphaSelfIllum());
    BuildPopup({.Size = {atlas.PopUp_Confirmation_TopBar().Size().x, 527}});
}

void Account_FoundView::CreateHeader() {
    // The close button counts as a cancel, just like a tap on the modal layer, so the model's
    // Cancel action runs and the sign-in still gets its answer.
    PopupChrome::CreateHeader(this, {.Material = commonMat,
                                     .TopBar = atlas.PopUp_Confirmation_TopBar(),
                                     .Icon = atlas.PopUp_TopLeft_Alert(),
                                     .IconOffset = {7, 12},
                                     .TitleT9nId = "screens.accountFound.title",
                                     .CloseButton = atlas.PopUp_CloseBtn(),
                                     .OnClose = {presenter, &Account_FoundPresenter::CancelRequested}});
}

Ref<Control> Account_FoundView::CreateContentContainer() {
    return PopupChrome::CreateContentContainer(this, atlas.PopUp_Confirmation_TopBar().Size().y);
}

void Account_FoundView::CreateContent(const Ref<Control>& parent) {
    PopupChrome::CreateBody(parent, commonMat, atlas.PopUp_TileVertical(), atlas.PopUp_LowerBevel());
    Label::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -11).Width(240), .Name = "introText"},
                   .Text = Texts().Get("screens.accountFound.intro"),
                   .QdStyle = VtxLabelStyles::HeadingL(),
                   .Color = QdColor::FromHex("B3B3B3"),
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .WordWrapping = true});
    CreateProfilePanels(parent);

    const auto confirmButton = Button::Create(
        {.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -381).Size(200, 43), .Name = "confirmButton"},
         .Material = commonMat,
         .Sprites = atlas.Button_Blue(),
         .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.confirm"))});
    confirmButton->Tapped().Add(this, {presenter, &Account_FoundPresenter::ConfirmRequested});
}

// The panels are placed by their centres, at 95 and 236 below the band's top. They are 141 apart
// and 98 tall, which leaves 43 units between them for the warning that hangs below the upper one
// while it is not selected.
void Account_FoundView::CreateProfilePanels(const Ref<Control>& parent) {
    const auto band = PopupChrome::CreateBand(
        {.Parent = parent, .Layout = StretchTop().Rect(2, -54, 2, 311).Pivot_TopLeft(), .Name = "midPanel"}, commonMat,
        atlas.PopUp_Band());
    Label::Create({.Control = {.Parent = band, .Layout = TopLeft().Offset(10, -7).Width(240), .Name = "continueAs"},
                   .Text = Texts().Get("screens.accountFound.continueAs"),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .HorizontalAlignment = HorizontalTextAlignment::Left});

    // The offset is added to the width of the bar's text. At 60, against 40 for the local panel,
    // this bar comes out 20 wider for a text of the same width.
    cloudPanel = ProfilePanel::Create(
        {.Control = {.Parent = band, .Layout = TopLeft().Pivot_MiddleCenter().Offset(193, -95), .Name = "cloudPanel"},
         .Material = commonMat,
         .ProfileBar_Sprite = atlas.ProfileBar_Cloud(),
         .ProfileBar_Text = Texts().Get("screens.accountFound.cloudProfile"),
         .ProfileBar_TextOffset = 60},
        model->CloudProfile);
    cloudPanel->Selected().Add(this, {presenter, &Account_FoundPresenter::SelectCloudProfileRequested});

    localPanel = ProfilePanel::Create(
        {.Control = {.Parent = band, .Layout = TopLeft().Pivot_MiddleCenter().Offset(193, -236), .Name = "localPanel"},
         .Material = commonMat,
         .ProfileBar_Sprite = atlas.ProfileBar_Local(),
         .ProfileBar_Text = Texts().Get("screens.accountFound.localProfile"),
         .ProfileBar_TextOffset = 40},
        model->LocalProfile);
    localPanel->Selected().Add(this, {presenter, &Account_FoundPresenter::SelectLocalProfileRequested});
}

} // namespace Quandrel::Games::Vtx::Screens::Account_Found
