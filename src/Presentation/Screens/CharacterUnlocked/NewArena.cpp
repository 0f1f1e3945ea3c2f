/*
 * Builds the arena's circle, barrier and two-line caption, all hidden, and brings them in one
 * after another. Create makes the control and has Build fill it before handing it out, so
 * AnimateIn finds every part in place. The waits in AnimateIn are shorter than the movements
 * before them, which makes these overlap.
 */
#include "Presentation/Screens/CharacterUnlocked/NewArena.h"

#include "Presentation/Atlases/CharacterUnlocked.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

namespace {

const auto& atlas = Atlases::CharacterUnlocked::Instance;

// Used for the barrier's layout and for the end of its slide, so it lands where it was laid out.
constexpr float BarrierX = 59;

IPromise<> PopIn(const Ref<Label>& text, Pivot pivot) {
    text->Enable();
    // Set before the scaling, as the text grows out of its pivot: the first line from its bottom
    // left, the second from its top left.
    text->UpdatePivot(pivot);
    text->SetScaleF(0.1f);
    return ScaleTo_WithBounce(text, {.Time = 0.2f, .Scale1 = 1.05f});
}

} // namespace

Ref<NewArena> NewArena::Create(const CreateArgs& args, CharacterId characterId) {
    auto arena = Control::Create<NewArena>(args.Control);
    arena->Build(args, characterId);
    return arena;
}

void NewArena::Build(const CreateArgs& args, CharacterId characterId) {
    const Ref<QdTexture>& texture = args.Material->MainTexture();
    sfxAnimateIn = AddAudioEmitter(AudioClipLibrary().CharacterUpgraded_UpdatePowerLevel());

    barrier = Image::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(BarrierX, -15), .Name = "barrier"},
         .Sprite = atlas.NewArena_Barrier(characterId),
         .Texture = texture});
    // Every arena's circle has the same size, so one place suits them all.
    circle = Image::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = TopCenter().Pivot_TopRight().Offset(64, 2), .Name = "circle"},
         .Sprite = atlas.NewArena_Circle(characterId),
         .Texture = texture});

    // Split so that each line can have its own style and pop in by itself.
    const auto [line1, line2] = Texts().Get("screens.characterUnlocked.newArena").SplitToTwoLines();
    text1 = Label::Create({.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(68, -13), .Name = "text1"},
                           .Text = line1,
                           .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                           .Alignment = TextAlignment::BaselineLeft,
                           .Color = VtxColors::TextYellow,
                           .Face = {1},
                           .MaxWidth = 230,
                           .Outline = {VtxColors::StrokeBlack, 3}});
    text2 = Label::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = TopLeft().Offset(64, Select(-25.0f, {.jp = -30, .ko = -31})),
                                       .Name = "text2"},
                           .Text = line2,
                           .QdStyle = VtxLabelStyles::DisplayMItalic(),
                           .Alignment = TextAlignment::BaselineLeft,
                           .MaxWidth = 230,
                           .Outline = {VtxColors::StrokeBlack, 2.8f}});
}

IPromise<> NewArena::AnimateIn() {
    circle->Enable();
    circle->UpdatePivot(Pivot::MiddleRight);
    circle->SetAlpha(0.3f);
    circle->SetScaleF(0.6f);
    circle->FadeTo(0.15f, 1);
    ScaleTo_WithBounce(circle, {.Time = 0.3f});
    // The fade and the scaling run side by side; after 0.2 the circle still has 0.1 of its 0.3 to
    // go when the barrier sets off.
    co_await Wait(0.2f);

    sfxAnimateIn->Play({.Pitch = 1.2f});
    barrier->Enable();
    barrier->SetAlpha(0.3f);
    // Starts 81 to the left of its place, from -22 to 59.
    barrier->SetAnchoredPosX(-22);
    barrier->FadeTo(0.15f, 1, {.Easing = Ease::InQuad});
    barrier->MoveTo(0.15f, {.x = BarrierX});
    co_await Wait(0.1f);

    // Not awaited: the second line starts 0.06 later and takes as long, so waiting for that one
    // covers both.
    PopIn(text1, Pivot::BottomLeft);
    co_await Wait(0.06f);
    co_await PopIn(text2, Pivot::TopLeft);
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
