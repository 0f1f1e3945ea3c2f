/*
 * Builds the coin offer button and slides it in and out at the edge of its place. Touch input and
 * the attention animation follow the slide: AnimateOut switches both off before moving, and
 * AnimateIn restores both after arriving. The coin cluster doubles as the source point for
 * currency, so the position query and the pulsing refer to it and not to the whole button.
 */
#include "Presentation/Screens/Home/FreeCoinsButton.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

constexpr float HiddenX = 100;

} // namespace

Ref<FreeCoinsButton> FreeCoinsButton::Create(const CreateArgs& args, const FreeCoinsButtonModel& model) {
    auto button = Prepare<FreeCoinsButton>(args.Control, args.Material);
    button->Build(model);
    return button;
}

void FreeCoinsButton::Build(const FreeCoinsButtonModel& model) {
    const auto& atlas = Atlases::Home::Instance;
    SetSizeDelta(atlas.FreeCoin_Base().Size());

    AddImage("base", BottomLeft(), atlas.FreeCoin_Base());
    AddImage("halftone", BottomLeft().Offset(5, 25), atlas.FreeCoin_Halftone());
    coinsCluster = AddImage("coinsCluster", BottomLeft().Pivot_MiddleCenter().Offset(21, 47), atlas.FreeCoin_Coins());
    movie = AddImage("movie", BottomLeft().Pivot_MiddleCenter().Offset(13, 14), atlas.FreeCoin_Movie());

    Label::Create({.Control = {.Parent = this, .Layout = BottomRight().Offset(-2, 26).Size(39, 30), .Name = "reward"},
                   .Text = Text(model.Reward.Amount),
                   .QdStyle = VtxLabelStyles::DisplayXXSItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .Color = VtxColors::TextYellow,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 3.5f}});
    Label::Create({.Control = {.Parent = this, .Layout = BottomRight().Offset(-6, 5).Size(49, 18), .Name = "collect"},
                   .Text = Texts().Get("general.actions.collect"),
                   .QdStyle = VtxLabelStyles::HeadingMItalic(),
                   .Alignment = TextAlignment::MiddleCenter});

    // An unavailable offer is still built and made interactable; it merely does not draw attention
    // to itself.
    if (model.IsAvailable) {
        Beckon();
    }
    MakeInteractable(true);
    SwellOnTap(this);
}

void FreeCoinsButton::Beckon() {
    coinsCluster->AttractAttentionContinuously();
    movie->AttractAttentionContinuously();
}

void FreeCoinsButton::StopAttractAttention() {
    coinsCluster->StopAttractingAttention();
    movie->StopAttractingAttention();
}

void FreeCoinsButton::AnimateIn() {
    // Touch stays off until the button has arrived, so it cannot be tapped on the way. Enable is
    // needed because AnimateOut leaves the control disabled, and the position is reset so that the
    // slide starts from the hidden side wherever the button was.
    DisableTouchInput();
    Enable();
    SetAnchoredPosX(HiddenX);

    MoveTo(0.3f, {.x = 0}, {.Easing = Ease::OutQuad}).Then([this] {
        Beckon();
        EnableTouchInput();
    });
}

IPromise<> FreeCoinsButton::AnimateOut() {
    // Touch is not switched on again here; that is left to the next AnimateIn.
    DisableTouchInput();
    StopAttractAttention();
    return MoveTo(0.3f, {.x = HiddenX}, {.Easing = Ease::InQuad, .DisableOnComplete = true});
}

Engine::Vector2 FreeCoinsButton::GetPosInSpaceOf(const Engine::Transform& target) const {
    return coinsCluster->GetPositionInSpaceOf(target, {-1, 2, 0});
}

// Throbs the coins alone, whereas Beckon animates the movie picture too.
void FreeCoinsButton::Pulse() {
    StartThrobbing(coinsCluster);
}

void FreeCoinsButton::StopPulsing() {
    StopThrobbing(coinsCluster);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
