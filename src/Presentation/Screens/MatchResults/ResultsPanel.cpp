/*
 * Builds a banner with the verdict on one player and slides it in from the left. The title is made
 * and measured first, and the halftone, glow and icon are placed from its left edge, so they
 * follow the width of the translation. The glow exists only on a winner's panel, and
 * `AnimateIn_Winner` uses it unchecked, so it must not be called on a loser's.
 */
#include "Presentation/Screens/MatchResults/ResultsPanel.h"

#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

const auto& atlas = Atlases::MatchResults::Instance;

constexpr float TitleRight = 185;

} // namespace

Ref<ResultsPanel> ResultsPanel::Create(const CreateArgs& args) {
    auto panel = Control::Create<ResultsPanel>(args.Control);
    panel->Build(args);
    return panel;
}

void ResultsPanel::Build(const CreateArgs& args) {
    SetSizeDelta({186, 14});
    if (args.IsP1) {
        // Stays null for the other player, which is why `SlideIn` tests it before playing.
        sfxVerdict =
            AddAudioEmitter(args.IsWinner ? AudioClipLibrary().MatchResults_Winner() : AudioClipLibrary().MatchResults_BadLuck());
    }

    const auto title = Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_TopRight().Offset(TitleRight, 0).Width(110), .Name = "title"},
         .Text = Texts().Get(args.IsWinner ? "screens.matchResults.winner!" : "screens.matchResults.loser!"),
         .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
         .AutoSizing = true,
         .CharacterSpacing = -0.3f,
         .Face = {2},
         .HorizontalAlignment = HorizontalTextAlignment::Right,
         .Outline = {VtxColors::StrokeBlack, 5},
         .VerticalAlignment = VerticalTextAlignment::Baseline,
         .WordSpacing = -8});
    // Extents are half the size, hence the doubling: a text 100 wide has 50, which puts its left
    // edge at 185 - 100 = 85, the halftone's right edge at 88 and a winner's icon at 51.
    const float titleLeft = TitleRight - 2 * title->TextBounds().Extents.x;

    // Built after the title because it needs the title's width, but put at index 0 to lie behind
    // it. The glow goes in at 1, between the two.
    Image::Create({.Control = {.Parent = this,
                               .Layout = TopLeft().Pivot_TopRight().Offset(titleLeft + 3, -2),
                               .Name = "halftone",
                               .SiblingIndex = 0},
                   .Material = args.Material,
                   .Sprite = args.IsWinner ? atlas.Results_Halftone_Win() : atlas.Results_Halftone_Lose()});

    const Engine::Vector2 iconPos = args.IsWinner ? Engine::Vector2(titleLeft - 34, 15) : Engine::Vector2(titleLeft - 31.97f, 13);
    if (args.IsWinner) {
        glow = Image::Create({.Control = {.Parent = this,
                                          .Layout = TopLeft().Pivot_MiddleCenter().Offset(iconPos.x + 16, -4),
                                          .Name = "glow",
                                          .SiblingIndex = 1},
                              .Material = CreateFadableMaterial(this, args.Material->MainTexture()),
                              .Sprite = atlas.Glow_Starburst()});
    }
    icon = Image::Create({.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(iconPos), .Name = "icon"},
                          .Material = args.Material,
                          .Sprite = args.IsWinner ? atlas.Results_Icon_Win() : atlas.Results_Icon_Lose()});
}

IPromise<> ResultsPanel::AnimateIn_Winner() {
    glow->SetAlpha(0);
    // The icon scales about its pivot, so this sets the point from which it grows in `Celebrate`.
    icon->UpdatePivot(Pivot::Custom(0.656f, 0.162f));
    icon->SetScaleF(0.8f);

    co_await SlideIn();
    Celebrate();
}

IPromise<> ResultsPanel::AnimateIn_Loser() {
    return SlideIn();
}

IPromise<> ResultsPanel::SlideIn() {
    Enable();
    // Starts a full width to the left of its place. The sound plays at once, 0.2 seconds before
    // the panel moves.
    SetAnchoredPosX(-Width());
    if (sfxVerdict) {
        sfxVerdict->Play({.Volume = 0.6f});
    }

    co_await MoveTo(0.3f, {.x = 0}, {.Delay = 0.2f, .Easing = Ease::OutQuad});
    icon->Enable();
}

IPromise<> ResultsPanel::Celebrate() {
    glow->FadeTo(0.15f, 1);
    glow->ScaleTo(0.15f, 2);
    glow->RotateContinuously(-20);
    HappyJiggle(icon);

    co_await icon->ScaleTo(0.2f, 1.3f);
    co_await Wait(0.3f);
    glow->ScaleTo(0.15f, 1.1f);
    icon->ScaleTo(0.2f, 1);
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
