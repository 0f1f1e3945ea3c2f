/*
 * Sets a rank shield into a sentence and sizes the panel to fit the result. `Build` works from
 * left to right, each x following from the width of the text before it, and makes the panel last
 * of the row's measured parts because only then is its width known. Fading goes through
 * `SetAlpha`, which hands the value on to the shield and the titles that `Build` made.
 */
#include "Presentation/Screens/Matchmaking/Searching.h"

#include "Presentation/Atlases/Matchmaking.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Meters/RankMeter.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

namespace {

const auto& atlas = Atlases::Matchmaking::Instance;

constexpr float PanelHeight = 35;
constexpr float SideMargin = 20;
constexpr float ShieldHalfWidth = 27; // with the gap to the text

} // namespace

Ref<Searching> Searching::Create(const CreateArgs& args, const RankModel& model) {
    auto searching = Control::Create<Searching>(args.Control);
    searching->Build(args, model);
    return searching;
}

// Each language puts the shield elsewhere in its sentence, so the row is laid out from the measured text.
void Searching::Build(const CreateArgs& args, const RankModel& model) {
    const auto material = CreateFadableMaterial(this, args.Texture);

    std::vector<Text> parts = args.Title.Split("{0}");
    // Makes both indexes below valid: a title without "{0}" gets an empty second part, and parts
    // beyond the second are dropped.
    parts.resize(2);
    // With texts 100 and 80 wide, the first ends at 120, the shield's middle is at 147, the second
    // text runs from 174 to 254, and the panel is 274 wide.
    const float shieldX = AddTitle(parts[0], SideMargin) + ShieldHalfWidth;
    const float width = AddTitle(parts[1], shieldX + ShieldHalfWidth) + SideMargin;
    SetSizeDelta({width, PanelHeight});

    // The titles are children already, so index 0 puts the panel behind them, and index 1 puts the
    // shield between the two.
    Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Size(width, PanelHeight), .Name = "panel", .SiblingIndex = 0},
         .Material = material,
         .Sprites = atlas.SearchingPanel()});

    rankShield = RankMeter::Create({.Control = {.Parent = this,
                                                .Layout = TopLeft().Pivot_TopCenter().Offset(shieldX, 17),
                                                .Name = "rankMeter",
                                                .SiblingIndex = 1},
                                    .Material = material,
                                    .Sprites = &atlas},
                                   model);
    glow = Image::Create({.Control = {.Parent = rankShield,
                                      .Layout = TopLeft().Pivot_MiddleCenter().Offset(23, -35),
                                      .Name = "glow",
                                      .ScaleF = 1.5f,
                                      .SiblingIndex = 0},
                          .Material = material,
                          .Sprite = atlas.Glow_Starburst()});
}

float Searching::AddTitle(const Text& text, float x) {
    // Trimming drops the spaces around "{0}", which leaves the gap beside the shield to
    // `ShieldHalfWidth` alone.
    titles.push_back(
        Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(x, -7), .Name = Format("title{0}", titles.size())},
                       .Text = std::string(Trim(text.ToString())),
                       .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                       .Face = {1.5f},
                       .Outline = {VtxColors::StrokeBlack, 3}}));
    return x + titles.back()->Width();
}

void Searching::SetAlpha(float value) {
    alpha = value;
    rankShield->SetAlpha(value);
    for (const auto& title : titles) {
        title->SetAlpha(value);
    }
}

void Searching::Animate() {
    FadeTo(0.35f, 1);
    glow->RotateContinuously(-20);
}

// The control is disabled only when the fade has ended, so it stays visible for those 0.3 seconds.
void Searching::AnimateOut() {
    FadeTo(0.3f, 0, {.DisableOnComplete = true});
}

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
