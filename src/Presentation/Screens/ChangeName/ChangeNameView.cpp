/*
 * Builds the name popup over several frames and turns typing into calls on the presenter. An input
 * field lies over the panel that holds the name label. Typed characters go through FilterCharacter
 * to the presenter's check, and changed text goes to NameEdited, which answers with AllowSave or
 * DenySave. The build steps share commonMat and content, so the material has to exist before the
 * header and content are made, and the content before the footer.
 */
#include "Presentation/Screens/ChangeName/ChangeNameView.h"

#include "Engine/Text/Font.h"
#include "Presentation/Atlases/ChangeName.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Controls/Panels/PopupChrome.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/ChangeName/ChangeNamePresenter.h"
#include "Presentation/Texts/VtxStrings.h"
#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games::Vtx::Screens::ChangeName {

namespace {

const auto& atlas = Atlases::ChangeName::Instance;

// Also the colour the name panel takes while a refusal is shown.
constexpr Engine::Color CaretColor = QdColor::FromHex("FEAA07");
constexpr Engine::Color NamePanelColor = QdColor::FromHex("588AC3");
constexpr float RefusalTime = 0.15f; // seconds
constexpr const char* ZeroWidthSpace = "\u200B";
/// A quarter of a second: those of the popup's arrival have more to draw.
constexpr int FramesBeforeEditing = 15;

/// What the coach says below the name, but for its place.
SpeechBubble::CreateArgs CoachBubble(const Ref<QdTexture>& texture) {
    // Shared by BuildOverFrames, which shapes these words ahead of time, and CreateFooter, which
    // makes the bubble. Text changed in just one of them would make that shaping useless.
    return {.Connector = {.Side = SpeechBubble::ConnectorSide::Right},
            .MaxHeight = 120,
            .MinHeight = 75,
            .Sprites = &atlas,
            .Text = {Control::Texts().Get("screens.changeName.coachText")},
            .Texture = texture,
            .Title = Control::Texts().Get("general.coach.speech.title")};
}

} // namespace

Task<> ChangeNameView::BuildOverFrames() {
    // Comes first, because the header, the content and the list of coach labels below read it.
    commonMat = CreateMaterial(TextureLibrary().ChangeName(), ShaderStore::AlphaSelfIllum());
    co_await BuildPopupOverFrames({.Size = {atlas.ChangeName_TopBar().Size().x, 445}});
    // The coach's bubble is sized from its words, whose shaping was as much as the rest of the content's making: a few of
    // them a frame, and each text put together in a frame of its own, before the frame that makes the bubble.
    for (const Label::CreateArgs& label : SpeechBubble::Labels(CoachBubble(commonMat->MainTexture()))) {
        co_await ShapeTextOverFrames(label);
    }
    co_await NextBuildFrame();
    // The content field was filled by CreateContent during the popup build above, so the footer
    // can't be made earlier.
    CreateFooter(content);
    co_await NextBuildFrame();
    PrepareToDraw();
    // Again, to write the glyphs of its texts into the atlas, which it lacks as they have not been drawn yet, apart from laying
    // them out.
    co_await NextBuildFrame();
    PrepareToDraw();
}

Task<> ChangeNameView::OnOpen(bool /*animate*/) {
    // Started but not awaited: the popup counts as open at once, while the field is made ready
    // some frames later.
    PrepareEditing();
    return Task<>::CompletedTask();
}

IPromise<> ChangeNameView::PrepareEditing() {
    co_await WaitForFrames(FramesBeforeEditing);
    // Uses the same label that the tap handler passes to ActivateInputField, so what is prepared
    // here is what the tap needs.
    inputField->PrepareToActivate(*nameLabel);
}

void ChangeNameView::CreateHeader() {
    PopupChrome::CreateHeader(this, {.Material = commonMat,
                                     .TopBar = atlas.ChangeName_TopBar(),
                                     .Icon = atlas.PopUp_TopLeft_Cog(),
                                     .IconOffset = {11, 5},
                                     .TitleT9nId = "screens.changeName.title",
                                     .CloseButton = atlas.PopUp_CloseBtn(),
                                     .OnClose = {presenter, &ChangeNamePresenter::CloseRequested}});
}

Ref<Control> ChangeNameView::CreateContentContainer() {
    return PopupChrome::CreateContentContainer(this, atlas.ChangeName_TopBar().Size().y - 10);
}

void ChangeNameView::CreateContent(const Ref<Control>& parent) {
    content = parent;
    const float footerHeight = atlas.ChangeName_Footer().Size().y;

    Image::Create({.Control = {.Parent = parent,
                               .Layout = StretchLeft().Rect(0, 0, Width(), footerHeight).Pivot_TopLeft(),
                               .Name = "background"},
                   .Material = commonMat,
                   .Sprite = atlas.ChangeName_TileVertical()});
    Label::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -27).Width(284), .Name = "subtitle"},
                   .Text = Texts().Get("screens.changeName.subtitle"),
                   .QdStyle = VtxLabelStyles::HeadingXXL(),
                   .HorizontalAlignment = HorizontalTextAlignment::Center});
    CreateNamePanel(parent);

    // Starts out not interactable and stays so until an edit passes the validator and the
    // presenter calls AllowSave. An untouched name therefore can't be saved.
    saveButton =
        Button::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -120).Size(100, 43), .Name = "saveButton"},
                        .MakeInteractable = false,
                        .Material = commonMat,
                        .Sprites = atlas.Button_Blue(),
                        .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.save"))});
    saveButton->Tapped().Add(this, {this, &ChangeNameView::OnSaveTapped});
}

void ChangeNameView::CreateNamePanel(const Ref<Control>& parent) {
    // Has a material of its own over the shared texture, as the panel is recoloured while the
    // popup is open and the rest goes on drawing with commonMat.
    namePanel = Image3Patch::Create(
        {.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -63).Size(280, 39), .Name = "namePanel"},
         .Material = CreateMaterial(commonMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultF4()),
         .Sprites = atlas.Panel_Name()});
    namePanel->SetColor(NamePanelColor);

    // Serves three purposes: it shows the name, it is handed to the input field for editing, and
    // its font decides which characters can be typed.
    nameLabel = Label::Create({.Control = {.Parent = namePanel, .Layout = TopCenter().Offset(0, -9).Width(266), .Name = "name"},
                               .Text = VtxStrings::ColorDelineate(model->Name, VtxColors::TextYellow, ""),
                               .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                               .Alignment = TextAlignment::BaselineCenter,
                               .CharacterSpacing = 2,
                               .Face = {2},
                               .Outline = {VtxColors::StrokeBlack, 4},
                               .OverflowMode = TextOverflowMode::Overflow,
                               .Underlay = {.Color = VtxColors::StrokeBlack_50, .OffsetX = 1, .OffsetY = -1, .Softness = 0.4f},
                               .WordWrapping = false});

    // Fills the whole panel, so a tap anywhere on it starts the editing. The limit is the
    // validator's own maximum, brought here by the model.
    inputField = TextInputField::Create({.Control = {.Parent = namePanel, .Layout = Fill(), .Name = "inputField"},
                                         .Text = model->Name,
                                         .CaretColor = CaretColor,
                                         .CaretWidth = 2,
                                         .CharacterLimit = model->MaxNameLength});
    inputField->SetOnValidateInput({this, &ChangeNameView::FilterCharacter});
    // Added after the field has been given its first text, so setting up the popup doesn't count
    // as an edit.
    inputField->ValueChanged().Add(this, {presenter, &ChangeNamePresenter::NameEdited});
    inputField->Tapped().Add(this, [this] { inputField->ActivateInputField(nameLabel); });
}

void ChangeNameView::CreateFooter(const Ref<Control>& parent) {
    const auto footer = Image::Create({.Control = {.Parent = parent, .Layout = BottomLeft(), .Name = "footer"},
                                       .Material = commonMat,
                                       .Sprite = atlas.ChangeName_Footer()});
    Image::Create(
        {.Control = {.Parent = footer, .Layout = TopRight().Pivot_BottomRight().Offset(-15.5f, -53), .Name = "coacheHead"},
         .Material = commonMat,
         .Sprite = atlas.CoachHead()});
    SpeechBubble::CreateArgs bubble = CoachBubble(commonMat->MainTexture());
    // The shared arguments leave out the placement, which is added here once the footer exists to
    // be the parent.
    bubble.Control = {
        .Parent = footer, .Layout = TopLeft().Pivot_BottomLeft().Offset(52, -93).Width(170), .Name = "speechBubble"};
    SpeechBubble::Create(bubble);
}

bool ChangeNameView::CanFontRenderCharacter(char32_t character) const {
    // With no font on the label the answer is false, so typing is refused altogether. Needs
    // nameLabel, and so can't be called before CreateNamePanel has run.
    return nameLabel->Font() && nameLabel->Font()->HasCharacter(character);
}

// Gives back the character to let it in, or 0 to keep it out. It judges one character at a time;
// whether the whole name can be saved is decided separately in NameEdited.
char32_t ChangeNameView::FilterCharacter(const std::string& text, int index, char32_t character) {
    if (presenter->ValidateTextInput(text, index, character)) {
        return character;
    }

    // Not awaited: the field gets its answer straight away while the colours are put back later.
    ShowRefusal();
    return 0;
}

IPromise<> ChangeNameView::ShowRefusal() {
    PlayAudioClip(AudioClipLibrary().Common_Flock());
    namePanel->SetColor(CaretColor);
    // The panel has just taken the caret's usual colour, against which the caret would not be
    // seen.
    inputField->SetCaretColor(Engine::Color::White);

    // Drops the wait of an earlier refusal, which would otherwise restore the colours too soon.
    // With refusals at 0 and 0.10 seconds, the colours return at 0.25 instead of 0.15. It has to
    // come before the new wait, or it would drop that one too.
    DestroyAllWaits();
    co_await Wait(RefusalTime);

    namePanel->SetColor(NamePanelColor);
    inputField->SetCaretColor(CaretColor);
}

void ChangeNameView::OnSaveTapped() {
    // Zero-width spaces go before the trimming, because one at the end could shield an ordinary
    // space in front of it. "Ann", a space and a zero-width space become "Ann " and then "Ann".
    presenter->SaveRequested(std::string(Trim(ReplaceAll(inputField->Text().ToString(), ZeroWidthSpace, ""))));
}

} // namespace Quandrel::Games::Vtx::Screens::ChangeName
