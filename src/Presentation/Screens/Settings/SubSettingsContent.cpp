#include "Presentation/Screens/Settings/SubSettingsContent.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"

#include <cmath>

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

/// Where the label's last line ends, in its parent's space.
float BottomOf(const Label& label) {
    const Engine::Bounds text = label.TextBounds();
    return label.AnchoredPosY() + text.Center.y - text.Extents.y;
}

} // namespace

void SubSettingsContent::Create_Frame(const std::string& titleT9nId, const std::string& descriptionT9nId, const Sprite& scene) {
    Image::Create({.Control = {.Parent = this, .Layout = BottomCenter().Offset(0, -7), .Name = "scene"},
                   .Material = commonMat,
                   .Sprite = scene});

    subTitle = Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -6), .Name = "subTitle"},
                              .Text = Texts().Get(titleT9nId),
                              .QdStyle = VtxLabelStyles::HeadingXXL(),
                              .HorizontalAlignment = HorizontalTextAlignment::Center,
                              .MaxWidth = 250});
    description = Label::Create({.Control = {.Parent = this,
                                             .Layout = TopCenter().Offset(0, std::rint(BottomOf(*subTitle))).Width(280),
                                             .Name = "description"},
                                 .Text = Texts().Get(descriptionT9nId),
                                 .QdStyle = VtxLabelStyles::HeadingL(),
                                 .Color = VtxColors::TextSettingsLabel,
                                 .HorizontalAlignment = HorizontalTextAlignment::Center,
                                 .LineSpacing = 15,
                                 .WordWrapping = true});
    Create_BackButton();
}

Ref<Control> SubSettingsContent::Create_ContentPanel(float height) {
    return Create_ColoredContainer("content", std::rint(subTitle->AnchoredPosY() + BottomOf(*description) - 10), height);
}

void SubSettingsContent::Create_BackButton() {
    const auto back = Label::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(32, 7), .Name = "back"},
                                     .Text = Texts().Get("general.actions.back"),
                                     .QdStyle = VtxLabelStyles::DisplayM(),
                                     .Face = {1},
                                     .Interactable = true,
                                     .MaxWidth = 210,
                                     .Outline = {VtxColors::StrokeBlack, 2.5f},
                                     .Underlay = {.Color = VtxColors::StrokeBlack_20, .OffsetX = 0.25f, .OffsetY = -0.75f}});
    back->UpdatePivot(Pivot::MiddleCenter);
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
    back->Tapped().Add(this, [this] { presenter->SwitchTo(SettingsPage::Main); });
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
