/*
 * Builds the main page in a single part as three bands, one below the other: the switches with the
 * language button, the buttons of the middle band, and the version with the update button.
 * Starting states come from the model, and changes go out through the presenter. A button either
 * opens another page, which SettingsContent wires up, or calls the presenter directly. The
 * vertical places of the bands are fixed numbers that depend on one another, so a change in the
 * height of one means moving those below it.
 */
#include "Presentation/Screens/Settings/MainContent.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"
#include "Presentation/Screens/Settings/Toggle.h"
#include "Quandrel.Games.Core.Engine/IO/Haptics.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

const auto& atlas = Atlases::Settings::Instance;

} // namespace

// The part number can be ignored: returning false the first time makes MakeNextPart mark the page
// as made, so there is no second call.
bool MainContent::MakePart(int /*part*/, const SettingsModel& model) {
    Create_TopPanel(model);
    Create_MidPanel();
    Create_BotPanel(model);
    return false;
}

void MainContent::Create_TopPanel(const SettingsModel& model) {
    // The height of 50 does not bound what is inside: the language button is placed at -114, and
    // the middle band begins at -174 by its own offset.
    const auto panel = Create_Container("topPanel", 0, 50);
    Create_Switch(panel, {.Name = "audio",
                          .Icon = atlas.Icon_Sound(),
                          .IconX = -117,
                          .ToggleX = -89,
                          .State = model.Audio,
                          .OnChanged = {presenter, &SettingsPresenter::AudioStateChanged}});
    // Haptics go through this class rather than straight to the presenter, because switching them
    // on also fires one as a sample.
    Create_Switch(panel, {.Name = "haptics",
                          .Icon = atlas.Icon_Haptics(),
                          .IconX = 45,
                          .ToggleX = 76,
                          .State = model.Haptics,
                          .OnChanged = {this, &MainContent::OnHapticsChanged}});

    Label::Create({.Control = {.Parent = panel, .Layout = TopCenter().Offset(0, -92).Width(210), .Name = "languageLbl"},
                   .Text = Texts().Get("screens.settings.main.language"),
                   .QdStyle = VtxLabelStyles::HeadingL(),
                   .Color = VtxColors::TextSettingsLabel,
                   .HorizontalAlignment = HorizontalTextAlignment::Center});
    Create_Button(
        panel,
        {.Name = "language", .T9nId = "screens.settings.main.languageName", .PosY = -114, .Opens = SettingsPage::Language});
}

// The toggle alone holds the state. A tap on the icon just flips the toggle, so both ways of
// switching meet in the toggle's StateChanged handler, and the pulse, the callback and the sound
// are written once.
void MainContent::Create_Switch(const Ref<Control>& panel, const SwitchArgs& args) {
    // Neither the icon nor the toggle sounds a tap of its own: the change of state sounds it, once for either.
    const auto icon = Image::Create({.Control = {.Parent = panel,
                                                 .Layout = TopCenter().Pivot_MiddleCenter().Offset(args.IconX, -45),
                                                 .Name = args.Name + "Icon",
                                                 .TapAudioEnabled = false},
                                     .Interactable = true,
                                     .Material = commonMat,
                                     .Sprite = args.Icon});
    const auto toggle = Toggle::Create({.Control = {.Parent = panel,
                                                    .Layout = TopCenter().Pivot_TopLeft().Offset(args.ToggleX, -26),
                                                    .Name = args.Name + "Toggle",
                                                    .TapAudioEnabled = false},
                                        .Atlas = &atlas,
                                        .Material = commonMat,
                                        .State = args.State});

    icon->Tapped().Add(this, [toggle] { toggle->SetState(!toggle->State()); });
    // The callback is copied, since `args` is a temporary of the caller that is gone by the time
    // the state changes.
    toggle->StateChanged().Add(this, [icon, onChanged = args.OnChanged](bool state) {
        Pulse(icon, 0.15f, 1.1f, 1);
        onChanged(state);

        // After the change, so that switching the sound on is heard and switching it off is not.
        PlayAudioClip(AudioClipLibrary().Common_ButtonTap());
    });
}

void MainContent::Create_MidPanel() {
    // Four buttons of height 43 in steps of 55 leave gaps of 12. A fifth, at -245, would not fit
    // in the band's 254.
    const auto panel = Create_ColoredContainer("midPanel", -174, 254);
    Create_Button(panel, {.Name = "legal", .T9nId = "screens.settings.main.legal", .PosY = -25, .Opens = SettingsPage::Legal});
    Create_Button(panel, {"support", "screens.settings.main.support", -80, {presenter, &SettingsPresenter::SupportRequested}});
    Create_Button(panel,
                  {.Name = "account", .T9nId = "screens.settings.main.account", .PosY = -135, .Opens = SettingsPage::Account});
    Create_Button(panel,
                  {"tutorial", "screens.settings.main.tutorial", -190, {presenter, &SettingsPresenter::TutorialRequested}});
}

void MainContent::Create_BotPanel(const SettingsModel& model) {
    // The middle band ends at -174 - 254 = -428, so this one begins 2 above its end. It has to
    // move along when that band grows or shrinks.
    const auto panel = Create_Container("botPanel", -426, 50);
    Label::Create({.Control = {.Parent = panel, .Layout = TopCenter().Offset(0, -21).Width(210), .Name = "versionLbl"},
                   .Text = Texts().Format("screens.settings.main.version", model.Version, model.Env),
                   .QdStyle = VtxLabelStyles::HeadingL(),
                   .Color = VtxColors::TextSettingsLabel,
                   .Face = {-1.5f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center});
    // The button is made whether or not an update is waiting; without one it is merely not made
    // interactable, and it gets no badge.
    const auto update = Create_Button(panel, {.Name = "update",
                                              .T9nId = "screens.settings.main.update",
                                              .PosY = -45,
                                              .OnTap = {presenter, &SettingsPresenter::UpdateRequested},
                                              .MakeInteractable = model.UpdateAvailable});

    if (model.UpdateAvailable) {
        // A child of the button, so its offset is counted from the button's top right corner and
        // it moves with the button.
        const auto badge = Image::Create({.Control = {.Parent = update,
                                                      .Layout = TopRight().Pivot_MiddleCenter().Offset(-6, -2),
                                                      .Name = "notification",
                                                      .ScaleF = 0.66f},
                                          .Material = commonMat,
                                          .Sprite = atlas.Badge_Important()});
        badge->ScaleTo(0.5f, 0.55f, {.Looper = BackAndForth()});
    }
}

// The presenter stores the setting and enables the adapter before the sample is fired, so that the
// sample is not asked for while haptics are still off. Switching off fires nothing.
void MainContent::OnHapticsChanged(bool state) {
    presenter->HapticsStateChanged(state);
    if (state) {
        HapticGenerator().Prepare();
        HapticGenerator().Fire(1);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
