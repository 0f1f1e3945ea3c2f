/*
 * Builds the frame shared by the settings pages below the main one, in parts that a caller can
 * spread over frames. The label arguments come from small functions used both by the making and by
 * `FrameLabels`, so texts shaped ahead match the labels made later. Positions are chained: the
 * description hangs from the end of the title's text, and the panel from the end of the
 * description's. The heading must therefore be made before the panel, while the back button
 * depends on neither.
 */
#include "Presentation/Screens/Settings/SubSettingsContent.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

struct PageTexts {
    const char* Title;
    const char* Description;
};

PageTexts TextsOf(SettingsPage page) {
    switch (page) {
    case SettingsPage::Account:
        return {"screens.settings.account_notSignedIn.title", "screens.settings.account_notSignedIn.description"};
    case SettingsPage::Language: return {"screens.settings.language.title", "screens.settings.language.description"};
    case SettingsPage::Legal: return {"screens.settings.legal.title", "screens.settings.legal.description"};
    case SettingsPage::Main: break;
    }
    // Reached by `Main`, as it would be by a value outside the enum, so asking for the frame
    // labels or a heading of such a page throws.
    throw std::invalid_argument("The main settings page has no title of its own.");
}

Label::CreateArgs TitleLabel(SettingsPage page) {
    return {.Text = Control::Texts().Get(TextsOf(page).Title),
            .QdStyle = VtxLabelStyles::HeadingXXL(),
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .MaxWidth = 250};
}

Label::CreateArgs DescriptionLabel(SettingsPage page) {
    return {.Text = Control::Texts().Get(TextsOf(page).Description),
            .QdStyle = VtxLabelStyles::HeadingL(),
            .Color = VtxColors::TextSettingsLabel,
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .LineSpacing = 15,
            .WordWrapping = true};
}

Label::CreateArgs BackLabel() {
    return {.Text = Control::Texts().Get("general.actions.back"),
            .QdStyle = VtxLabelStyles::DisplayM(),
            .Face = {1},
            .Interactable = true,
            .MaxWidth = 210,
            .Outline = {VtxColors::StrokeBlack, 2.5f},
            .Underlay = {.Color = VtxColors::StrokeBlack_20, .OffsetX = 0.25f, .OffsetY = -0.75f}};
}

/// Where the label's last line ends, in its parent's space.
float BottomOf(const Label& label) {
    const Engine::Bounds text = label.TextBounds();
    // Extents are half sizes and y grows upwards: a label at -6 whose text is centred at -12 with
    // a half height of 10 ends at -6 - 12 - 10 = -28.
    return label.AnchoredPosY() + text.Center.y - text.Extents.y;
}

} // namespace

std::vector<Label::CreateArgs> SubSettingsContent::FrameLabels(SettingsPage page) {
    return {TitleLabel(page), DescriptionLabel(page), BackLabel()};
}

void SubSettingsContent::Create_FramePart(int part, SettingsPage page, const Sprite& scene, float panelHeight) {
    switch (part) {
    case 0: Create_Heading(page, scene); break;
    case 1: Create_BackButton(BackLabel()); break;
    // Reads the labels that part 0 stored, so it can't run before it. Any number but 0 and 1 lands
    // here and replaces `panel`.
    default: panel = Create_ContentPanel(panelHeight); break;
    }
}

void SubSettingsContent::Create_Heading(SettingsPage page, const Sprite& scene) {
    Image::Create({.Control = {.Parent = this, .Layout = BottomCenter().Offset(0, -7), .Name = "scene"},
                   .Material = commonMat,
                   .Sprite = scene});
    Label::CreateArgs title = TitleLabel(page);
    title.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -6), .Name = "subTitle"};
    subTitle = Label::Create(title);
    // The title has to exist by now, as its measured text decides the offset: an end at -28.4 puts
    // the description at -28.
    Label::CreateArgs text = DescriptionLabel(page);
    text.Control = {
        .Parent = this, .Layout = TopCenter().Offset(0, std::rint(BottomOf(*subTitle))).Width(280), .Name = "description"};
    description = Label::Create(text);
}

Ref<Control> SubSettingsContent::Create_ContentPanel(float height) {
    // With the title at -6 and the description ending at -70.3, the sum is -86.3 and the panel
    // starts at -86.
    return Create_ColoredContainer("content", std::rint(subTitle->AnchoredPosY() + BottomOf(*description) - 10), height);
}

void SubSettingsContent::Create_BackButton(Label::CreateArgs args) {
    args.Control = {.Parent = this, .Layout = BottomLeft().Offset(32, 7), .Name = "back"};
    const auto back = Label::Create(args);
    // Comes before the plate is made, since the plate is centred on the label's anchored position.
    back->UpdatePivot(Pivot::MiddleCenter);
    // Made after the label, whose width it needs (22 more on either side), but given the label's
    // sibling index so that it lies beneath the text.
    const auto plate = Image3Patch::Create(
        {.Control =
             {.Parent = this,
              .Layout =
                  BottomLeft().Pivot_MiddleCenter().Offset(back->AnchoredPos() - Engine::Vector2(0, 3)).Width(back->Width() + 44),
              .Name = "backPlate",
              .SiblingIndex = back->SiblingIndex()},
         .Material = commonMat,
         .Sprites = Atlases::Settings::Instance.Button_Red()});

    SwellOnTap(back);
    ScaleOnTap(back, {.Target = plate, .Scale = 1.03f});
    // `presenter` is read at the tap, not when the button is made.
    back->Tapped().Add(this, [this] { presenter->SwitchTo(SettingsPage::Main); });
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
