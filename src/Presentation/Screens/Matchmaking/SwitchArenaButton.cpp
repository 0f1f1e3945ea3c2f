/*
 * Shows an arena's picture with a two-line caption, and slides in once it has both an arena and a
 * request to appear. `characterArena` and `animateRequested` hold whichever came first until the
 * other arrives. The picture can then be switched between that arena and the coach's without
 * another slide. Touches move parts relative to the resting places that `Build` gave them.
 */
#include "Presentation/Screens/Matchmaking/SwitchArenaButton.h"

#include "Presentation/Atlases/Matchmaking.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

namespace {

const auto& atlas = Atlases::Matchmaking::Instance;

constexpr float PressTime = 0.1f; // seconds

} // namespace

Ref<SwitchArenaButton> SwitchArenaButton::Create(const CreateArgs& args) {
    auto button = Control::Create<SwitchArenaButton>(args.Control);
    button->Build(args.CommonMat);
    return button;
}

void SwitchArenaButton::Build(const Ref<QdMaterial>& material) {
    SetSizeDelta({106, 90});

    arena = Image::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(0, 3), .Name = "arena"},
                           .Material = material,
                           .Sprite = atlas.GetArenaSprite(ArenaId::Coach)});
    // A child of the picture, so it grows and shrinks with it on a touch.
    Image::Create({.Control = {.Parent = arena, .Layout = MiddleCenter(), .Name = "circle"},
                   .Material = material,
                   .Sprite = atlas.SwitchArena_Circle()});
    Image::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Pivot_BottomRight().Offset(-2, -45), .Name = "halftone"},
                   .Material = material,
                   .Sprite = atlas.SwitchArena_Halftone()});
    icon = Image::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(-27, -34.4f), .Name = "icon"},
                          .Material = material,
                          .Sprite = atlas.SwitchArena_Icon()});

    BuildCaption();
    MakeInteractable();
}

void SwitchArenaButton::BuildCaption() {
    const auto [line1, line2] = Texts().Get("screens.matchmaking.switchArena").SplitToTwoLines();
    // Kept in a field because the touch handlers move the second line away from this x and back to
    // it.
    lblText2PosX = Select(-12.0f, {.ko = -9.8f});

    // `args` comes by value: each call brings its own text, style and width, and the settings
    // shared by both lines are filled in here.
    const auto createLine = [this](const char* name, float y, Label::CreateArgs args) {
        args.Control = {.Parent = this, .Layout = MiddleCenter().Pivot_BottomLeft().Offset(lblText2PosX, y), .Name = name};
        args.Face = {1.5f};
        args.HorizontalAlignment = HorizontalTextAlignment::Left;
        args.Outline = {VtxColors::StrokeBlack, 3.5f};
        args.VerticalAlignment = VerticalTextAlignment::Baseline;
        return Label::Create(args);
    };
    createLine("text1", Select(-42.9f, {.es = -40.8f, .it = -40.9f, .ko = -39.5f}),
               {.Text = line1, .QdStyle = VtxLabelStyles::HeadingLItalic(), .Width = 66});
    lblText2 = createLine("text2", Select(-54.9f, {.fr = -56.6f, .ko = -57.1f}),
                          {.Text = line2,
                           .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                           .FontSizeMin = 7,
                           .Width = Select(66.0f, {.jp = 74, .tr = 76})});
}

void SwitchArenaButton::SetArenaId(ArenaId arenaId) {
    characterArena = arenaId;
    SetArena_Character();
    // True only if `AnimateIn` came before any arena was known. The call below clears it, so a
    // later arena changes just the picture.
    if (animateRequested) {
        AnimateIn();
    }
}

void SwitchArenaButton::AnimateIn() {
    // Notes a request that can't be met yet, and clears it when it can.
    animateRequested = !characterArena;
    if (!characterArena) {
        return;
    }

    // The x on entry is taken as the resting place, so it has to be read before the jump to 60.
    // `OutBack` carries the button slightly past it before it settles.
    const float restX = AnchoredPosX();
    Enable();
    SetAnchoredPosX(60);
    MoveTo(0.4f, {.x = restX}, {.Easing = Ease::OutBack});
}

void SwitchArenaButton::SetArena_Character() {
    // Until an arena is set, this shows the coach's, just as `SetArena_Coach` does.
    arena->SetSprite(atlas.GetArenaSprite(characterArena.value_or(ArenaId::Coach)));
}

void SwitchArenaButton::SetArena_Coach() {
    arena->SetSprite(atlas.GetArenaSprite(ArenaId::Coach));
}

void SwitchArenaButton::OnTouchStarted(TapEventData data) {
    VtxControl::OnTouchStarted(data);
    arena->ScaleTo(PressTime, 1.03f);
    // Each press adds a half turn that the release leaves in place, so two presses bring the icon
    // full circle.
    icon->RotateBy(PressTime, -180);
    lblText2->MoveTo(PressTime, {.x = lblText2PosX + 2});
}

void SwitchArenaButton::OnTouchReleased(TapEventData data) {
    VtxControl::OnTouchReleased(data);
    arena->ScaleTo(PressTime, 1);
    lblText2->MoveTo(PressTime, {.x = lblText2PosX});
}

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
