/*
 * Taps, animates and sets small controls, then checks what they report, where they come to rest
 * and which colour they show. Handlers added to a control's events write into locals of the test,
 * and frames are run to let animations reach the point that is checked. The text formatter is
 * tested without a view, by comparing tagged input with its rich-text output.
 */
#include "Presentation/Atlases/Settings.h"
#include "Presentation/Bases/VtxBehaviour.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Screens/Settings/Toggle.h"
#include "Presentation/Support/FrameTest.h"
#include "Presentation/Texts/VtxTextFormatter.h"

namespace Quandrel::Games::Vtx {

namespace {

using testing::ElementsAre;

class BasicControls : public FrameTest {
protected:
    const Atlases::Settings& atlas = Atlases::Settings::Instance;
    Ref<QdMaterial> material =
        QdMaterial::Create(view, ShaderStore::AlphaSelfIllum_MultFAlpha(), Catalogues::TextureLibrary().Settings());
};

TEST_F(BasicControls, ABehaviourSharesTheScreenAndTextsOfTheControls) {
    struct Probe final : VtxBehaviour {
        const Games::DeviceScreen* Screen() const { return &DeviceScreen(); }
        const Games::TextProvider* Texts() const { return &TextProvider(); }
    };
    const auto probe = view->Owner().AddComponent<Probe>();

    // Addresses are compared, so an equal copy would fail: the behaviour has to hand out the very
    // objects that the controls use.
    EXPECT_EQ(probe->Screen(), Games::DeviceScreen::Instance().Get());
    EXPECT_EQ(probe->Texts(), &Control::Texts());
}

TEST_F(BasicControls, AnInertButtonIsGreyAndAFrozenOneKeepsItsLook) {
    int taps = 0;
    const auto button = Button::Create({.Control = At(50, 50, 200, 10),
                                        .MakeInteractable = false,
                                        .Material = material,
                                        .Sprites = atlas.Button_Blue(),
                                        .Text = Button::CreateText_DisplayXXS("Go")});
    button->Tapped().Add(view, [&] { ++taps; });
    // The tap comes before the capture, so the colour is the one left after it. The exchange puts
    // the counter back to 0, so that a result holds only its own tap; blue means that the blue
    // channel leads red by more than 0.1.
    const auto tapAndLook = [&] {
        Tap(button);
        const Color face = Capture().At(75, 70);
        return std::pair(std::exchange(taps, 0), face.b - face.r > 0.1f ? "blue" : "grey");
    };

    EXPECT_THAT(tapAndLook(), testing::Pair(0, testing::StrEq("grey")));
    button->SetInteractable(true);
    EXPECT_THAT(tapAndLook(), testing::Pair(1, testing::StrEq("blue")));
    button->FreezeAsGraphic();
    EXPECT_THAT(tapAndLook(), testing::Pair(0, testing::StrEq("blue")));
}

TEST_F(BasicControls, AToggleReportsEachChangeOnce) {
    std::vector<bool> changes;
    const auto toggle = Screens::Settings::Toggle::Create({.Control = At(50, 50, 0, 0), .Atlas = &atlas, .Material = material});
    toggle->StateChanged().Add(view, [&](bool state) { changes.push_back(state); });

    Tap(toggle);
    EXPECT_NEAR(Find("switcher")->AnchoredPosX(), 0.33f * atlas.Toggle_Switch().Size().x, 0.001f);
    // The tap has already switched it on, so this repeats the current state and must add nothing:
    // three actions leave two entries.
    toggle->SetState(true);
    toggle->SetState(false);

    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(BasicControls, TappingAnotherHeaderTurnsThePage) {
    struct Header final : ITabbedHeader {
        void Blur() override { IsFocused = false; }
        void Focus() override { IsFocused = true; }
        bool IsFocused = false;
    };
    struct Page final : VtxControl, ITabbedContent {
        void Focus() override { ++Visits; }
        int Visits = 0;
    };

    std::vector<Ref<Header>> headers;
    std::vector<Ref<Page>> pages;
    const auto createPages = [&](const Ref<Control>& parent) {
        pages = {Control::Create<Page>({.Parent = parent}), Control::Create<Page>({.Parent = parent})};
        return TabbedPanel::Contents(pages.begin(), pages.end());
    };
    const auto createHeaders = [&](const Ref<Control>& parent) {
        for (const Layout layout : {TopLeft().Size(100, 40), TopRight().Size(100, 40)}) {
            AddTo(Control::Create<Header>({.Parent = parent, .Layout = layout}), headers)->MakeInteractable();
        }
        // Taken only after the loop, since adding a header can move the vector's storage and would
        // make earlier iterators invalid.
        return TabbedPanel::Headers(headers.begin(), headers.end());
    };
    const auto panel = TabbedPanel::Create(
        {.Control = At(0, 0, 390, 400), .Content = createPages, .HeaderHeight = 40, .Headers = createHeaders});

    std::vector<int> selections;
    panel->SelectedIndexChanged().Add(view, [&](int index) { selections.push_back(index); });
    // Header 0 is selected from the start, so its tap reports nothing; the first tap on header 1
    // reports 1, and the second finds it already selected. Being the initial page does not count
    // as a visit either.
    for (const int index : {0, 1, 1}) {
        Tap(headers[index]);
    }

    EXPECT_THAT(selections, ElementsAre(1));
    EXPECT_TRUE(!headers[0]->IsFocused && !pages[0]->Enabled() && pages[0]->Visits == 0);
    EXPECT_TRUE(headers[1]->IsFocused && pages[1]->Enabled() && pages[1]->Visits == 1);
}

TEST_F(BasicControls, TheDimmingLayerFadesInFromNothingAndEndsDisabled) {
    const auto layer = SimpleModalLayer::Create({.Parent = view, .Enabled = false});
    // A leftover alpha reveals the starting point: halfway from 0 to 0.8 the layer is at 0.4,
    // while a fade from 0.7 would be at 0.75.
    layer->SetAlpha(0.7f);

    layer->AnimateIn(1, 0.8f);
    RunFor(0.5f);
    EXPECT_NEAR(layer->Alpha(), 0.4f, 0.03f);

    layer->AnimateOut(0.2f);
    RunFor(0.3f);
    EXPECT_FALSE(layer->Enabled());
}

TEST_F(BasicControls, TheStockAnimationsEndWhereTheyShould) {
    // The angle of 30 and the later scale of 0.5 differ from the usual 0 and 1, so an animation
    // that ends on defaults instead of the panel's own values is noticed. Pulse starts once the
    // bounce is over and must come back to 0.5.
    const auto panel = Panel::Create({.Control = {.Parent = view, .RotationZ = 30}});
    float apex = 0;

    HappyJiggle(panel);
    const auto bounce = ScaleTo_WithBounce(panel, {.Time = 0.4f, .Scale2 = 0.5f, .OnApex = [&] { apex = panel->Scale().x; }});
    RunFor(1);
    Pulse(panel, 0.1f, 2, 3);
    RunFor(1);

    EXPECT_FLOAT_EQ(apex, 1.1f);
    EXPECT_NEAR(panel->Scale().x, 0.5f, 0.001f);
    EXPECT_NEAR(panel->LocalRotEulerZ(), 30, 0.01f);
}

TEST(TextFormatter, TurnsTheGamesTagsIntoRichText) {
    // Tag names match in any letter case, and a match runs from an opening tag to the nearest
    // closing one that leaves at least one character between. An empty pair followed by x and
    // another closing tag is therefore one match, with the first closing tag in its content. Line
    // feeds, carriage returns and form feeds prevent a match, a tab does not, and unknown tags
    // pass through.
    const std::pair<const char*, const char*> cases[] = {
        {"Hit <attack>ATTACK</attack> now", "Hit <color=#ffb203><b>ATTACK</b></color> now"},
        {"<EM>a</em> and <em>b</em>", "<color=#ffc800>a</color> and <color=#ffc800>b</color>"},
        {"<em><power>x</power></em>", "<color=#ffc800><color=#6df9f8>x</color></color>"},
        {"<backspin>x</backspin>", "<color=#286fb5><b>x</b></color>"},
        {"<em></em>", "<em></em>"},
        {"<em>a\nb</em>", "<em>a\nb</em>"},
        {"<em>a\rb</em> <em>a\fb</em> <em>a\tb</em>", "<em>a\rb</em> <em>a\fb</em> <color=#ffc800>a\tb</color>"},
        {"<em></em>x</em>", "<color=#ffc800></em>x</color>"},
        {"<em><em>x</em>", "<color=#ffc800><em>x</color>"},
        {"<em>a</em></em>", "<color=#ffc800>a</color></em>"},
        {"<<em>a</em>> <em>b</em", "<<color=#ffc800>a</color>> <em>b</em"},
        {"<Power>p</POWER> <b>so</b>", "<color=#6df9f8>p</color> <b>so</b>"},
        {"<b>so</b> <emph>x</emph> <color=#fff>plain</color>", "<b>so</b> <emph>x</emph> <color=#fff>plain</color>"},
    };
    for (const auto& [source, formatted] : cases) {
        EXPECT_EQ(Make<VtxTextFormatter>()->Format(source).ToString(), formatted);
    }

    EXPECT_EQ(VtxTextFormatter::CustomFormat_Perfect("<perfect>x</perfect>").ToString(), "<color=#36c600>x</color>");
    EXPECT_EQ(VtxTextFormatter::CustomHighlight("<em>x</em>", {.Color = VtxColors::TextYellow, .SizeRel = 10}).ToString(),
              "<color=#ffc800><size=+10>x</size></color>");
    const auto bracketed = [](std::string_view content) { return "[" + std::string(content) + "]"; };
    // The callback gets the content without its tags, and its result replaces the whole match; the
    // empty span and the one across two lines stay as they stand.
    EXPECT_EQ(VtxTextFormatter::ReplaceHighlights("won <EM>vs</em> lost <em></em> <em>a\nb</em>", bracketed),
              "won [vs] lost <em></em> <em>a\nb</em>");
    EXPECT_EQ(VtxTextFormatter::ReplaceHighlights("<b>plain</b>", bracketed), "<b>plain</b>");
}

} // namespace

} // namespace Quandrel::Games::Vtx
