/*
 * Shows the shared parts of the interface: buttons, toggles, a spinner and tabs laid out in the
 * stage's gallery, a full-screen wipe, and a set of message boxes. The gallery fixtures build
 * their controls under the view that the stage returns, with positions written out by hand. The
 * message box fixtures leave the stage unused and call the box functions directly. Work that runs
 * on after a fixture returns is passed to SurfaceErrors, since nothing here awaits it.
 */
#include "Drive/Fixture.h"
#include "Presentation/Atlases/Home.h"
#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Atlases/Settings.h"
#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/ScreenWipe.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/ButtonXL.h"
#include "Presentation/Screens/Leaderboards/LoadingSpinner.h"
#include "Presentation/Screens/Settings/Toggle.h"

#include <string>

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// Half of a header strip, blue while its tab is selected.
class SampleHeader final : public ITabbedHeader {
public:
    // The face needs the header as its parent, so it is made here, once the header exists. Focus
    // and Blur both use the face, so a header has to be made through this method.
    static Ref<ITabbedHeader> Create(const Ref<Control>& parent, const Layout& layout, const std::string& name) {
        const auto header = Control::Create<SampleHeader>({.Parent = parent, .Layout = layout, .Name = name});
        header->face = Panel::Create({.Control = {.Parent = header, .Layout = Fill()}, .Interactable = true});
        Label::Create({.Control = {.Parent = header}, .Text = name, .QdStyle = VtxLabelStyles::HeadingXXL()});
        return header;
    }

    // Create sets no colour, so the face keeps the panel's default until Focus or Blur is first
    // called.
    void Blur() override { face->SetColor(VtxColors::TextTutorialBlue); }
    void Focus() override { face->SetColor(VtxColors::TextCreditBlue); }

private:
    Ref<Panel> face;
};

// Overrides nothing from ITabbedContent: a page is a plain panel that fills its parent and carries
// one label to tell it apart.
class SamplePage final : public Panel, public ITabbedContent {
public:
    static Ref<ITabbedContent> Create(const Ref<Control>& parent, const Text& text) {
        const auto page =
            Panel::Create<SamplePage>({.Control = {.Parent = parent, .Layout = Fill()}, .Color = VtxColors::StrokeBlack_50});
        Label::Create({.Control = {.Parent = page}, .Text = text, .QdStyle = VtxLabelStyles::UmpireS()});
        return page;
    }
};

// Makes a new material on each call, so a caller that wants to share one keeps the result, as
// ShowButtons does for the settings controls. The texture has to belong to the same atlas as the
// sprites drawn with it.
Ref<QdMaterial> MaterialOf(const Ref<IScope>& scope, const Ref<QdTexture>& texture) {
    return QdMaterial::Create(scope, ShaderStore::AlphaSelfIllum_MultFAlpha(), texture);
}

void ShowButtons(Stage& stage) {
    const auto view = stage.Gallery();
    // Lets positions be written as distances right and down from the top left corner. Offsets grow
    // upwards, so y is negated: at(20, 80) becomes an offset of (20, -80).
    const auto at = [&](float x, float y) { return ControlArgs{.Parent = view, .Layout = TopLeft().Offset(x, -y)}; };
    const TextureLibrary& textures = Catalogues::TextureLibrary();
    const auto& atlas = Atlases::Settings::Instance;
    const auto material = MaterialOf(view, textures.Settings());

    // The buttons stand in two columns: one that starts at 20 and is 165 wide ends at 185, which
    // leaves a gap of 20 before the next at 205.
    Button::Create({.Control = at(20, 80),
                    .Material = material,
                    .Sprites = atlas.Button_Blue(),
                    .Text = Button::CreateText_DisplayM("Play"),
                    .Width = 165});
    Button::Create({.Control = at(205, 80),
                    .Material = material,
                    .Sprites = atlas.Button_Red(),
                    .Text = Button::DisplayXXS({.Text = "Delete my account"}),
                    .Width = 165});
    // Has the same sprites and material as the Play button, so the two can be compared with and
    // without interaction.
    Button::Create({.Control = at(20, 150),
                    .MakeInteractable = false,
                    .Material = material,
                    .Sprites = atlas.Button_Blue(),
                    .Text = Button::CreateText_DisplayXXS("Inert"),
                    .Width = 165});
    Screens::Home::ButtonXL::Create({.Control = at(205, 150),
                                     .Material = MaterialOf(view, textures.Home()),
                                     .Sprites = Atlases::Home::Instance.Button_More(),
                                     .Text = "More",
                                     .Width = 165});

    Screens::Settings::Toggle::Create({.Control = at(20, 230), .Atlas = &atlas, .Material = material});
    // The toggle before this one leaves State at its default, and this one starts switched on.
    Screens::Settings::Toggle::Create({.Control = at(120, 230), .Atlas = &atlas, .Material = material, .State = true});
    // Placed by its centre and not by its corner, which is why it does not use the position helper
    // above.
    Screens::Leaderboards::LoadingSpinner::Create(
        {.Control = {.Parent = view, .Layout = TopLeft().Pivot_MiddleCenter().Offset(290, -250)},
         .Material = MaterialOf(view, textures.Leaderboards()),
         .Sprites = &Atlases::Leaderboards::Instance});

    // The tabbed panel takes functions rather than finished controls, because the parent they need
    // is handed to them when they are called. Pages and headers are listed in the same order, so
    // the first header goes with the first page.
    const auto pages = [](const Ref<Control>& parent) -> TabbedPanel::Contents {
        return {SamplePage::Create(parent, "First page"), SamplePage::Create(parent, "Second page")};
    };
    const auto headers = [](const Ref<Control>& parent) -> TabbedPanel::Headers {
        // The headers are anchored to opposite corners and meet in the middle: 175 + 175 is the
        // panel's width of 350. Their height of 44 has to match HeaderHeight below.
        return {SampleHeader::Create(parent, TopLeft().Size(175, 44), "first"),
                SampleHeader::Create(parent, TopRight().Size(175, 44), "second")};
    };
    TabbedPanel::Create({.Control = {.Parent = view, .Layout = TopCenter().Offset(0, -320).Size(350, 200)},
                         .Content = pages,
                         .HeaderHeight = 44,
                         .Headers = headers});
}

// Takes the wipe by value, so the coroutine holds its own reference while it is suspended; a
// reference to the caller's temporary would dangle after the first wait. Disposal comes last, once
// the wipe has finished animating out.
Task<> RunWipe(Ref<ScreenWipe> wipe) {
    co_await wipe->AnimateIn();
    co_await wipe->AnimateOut(0.2f);
    wipe->Dispose();
}

const Fixture Buttons("Buttons", ShowButtons);

const Fixture Wipe("Wipe", [](Stage& stage) {
    RunWipe(ScreenWipe::Create({.Control = {.Parent = stage.Gallery()}, .Color = VtxColors::RadicalRed})).SurfaceErrors();
});

const Fixture Notice("MessageBox.Notice", [](Stage&) { MessageBoxes::InsufficientFunds_OutOfCredits(nullptr); });
const Fixture Question("MessageBox.Question", [](Stage&) { MessageBoxes::Account_ShouldDelete_Anonymous(nullptr, nullptr); });
// Unlike the boxes around it, this one returns a result that has to be dealt with.
const Fixture Waiting("MessageBox.Wait", [](Stage&) { MessageBoxes::Ads_Loading(MessageBox::Icon::Coins).SurfaceErrors(); });
const Fixture NoBrowser("MessageBox.NoBrowser", [](Stage&) { MessageBoxes::NoBrowser(); });
const Fixture StartFailed("MessageBox.StartFailed", [](Stage&) { MessageBoxes::StartFailed(); });
const Fixture StartFailedAgain("MessageBox.StartFailedAgain", [](Stage&) { MessageBoxes::StartFailedAgain(); });

// Goes to MessageBox itself with literal texts, where the fixtures above use ready-made boxes.
const Fixture Price("MessageBox.Price", [](Stage&) {
    MessageBox::TellPrice({.Header = "Upgrade", .Title = "Ready for the next level?", .Icon = MessageBox::Icon::Bolt},
                          SoftCcy(1500), {});
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
