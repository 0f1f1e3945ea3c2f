/*
 * Shows the league badge popping up amid eight flying stars, then a two-line title and a tap
 * button. Build creates the badge, title and stars disabled, and Animate brings them in by turns.
 * The stars run beside that sequence without being awaited, while the badge and the title are
 * awaited one after the other. Touch is enabled last, so a tap cannot end the stage early.
 */
#include "Presentation/Screens/StarLeaguePrizeReveal/StarBadgeReveal.h"

#include "Presentation/Atlases/StarLeaguePrizeReveal.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/SlideIn.h"
#include "Presentation/Gui.h"

#include <array>

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

namespace {

const auto& Atlas = Atlases::StarLeaguePrizeReveal::Instance;

// Delay is in seconds and holds back all of a star's tweens alike. Scale is the starting size,
// which grows sixfold in flight: 0.125 ends at 0.75.
struct StarFlight {
    Engine::Vector2 End; ///< From the top centre.
    float Delay;
    float Scale;
};

// The length of this table also sets how many star images Build makes, and both loops pair them by
// index. A negative y lies below the top edge, so the last star heads 119 units above it.
constexpr std::array<StarFlight, 8> StarFlights{{
    {{185, -22}, 0.2f, 0.08f},
    {{289, -164}, 0.5f, 0.1f},
    {{270, -417}, 0.3f, 0.07f},
    {{186, -635}, 0.2f, 0.1f},
    {{-162, -795}, 0.4f, 0.125f},
    {{-334, -477}, 0.1f, 0.075f},
    {{-330, -142}, 0.2f, 0.12f},
    {{-144, 119}, 0.3f, 0.075f},
}};

} // namespace

Ref<StarBadgeReveal> StarBadgeReveal::Create(const CreateArgs& args) {
    auto reveal = Control::Create<StarBadgeReveal>(StageArgs(args.Control));
    reveal->Build(args);
    return reveal;
}

void StarBadgeReveal::Build(const CreateArgs& args) {
    const Ref<QdTexture>& texture = args.CommonMat->MainTexture();
    aclTrophyIn = Retained(AudioClipLibrary().MatchResults_TrophyIn(), this);
    aclTwinkle = Retained(AudioClipLibrary().Common_Twinkle(), this);

    // Created before the title and the badge, so that the stars are drawn behind both. They get no
    // offset here, because BurstStars places them on the badge.
    for (std::size_t i = 0; i < StarFlights.size(); ++i) {
        stars.push_back(Image::Create({.Control = {.Parent = this,
                                                   .Enabled = false,
                                                   .Layout = TopCenter().Pivot_MiddleCenter(),
                                                   .Name = Format("star{0}", i)},
                                       .Sprite = Atlas.Star_Big(),
                                       .Texture = texture}));
    }
    CreateTitle(texture);
    badge = Image::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -338),
                                       .Name = "badge"},
                           .Sprite = Atlas.Chest_Badge_StarLeague(),
                           .Texture = texture});
    CreateTapButton(args.CommonMat, Atlas.CurrencyReveal_Button(), "general.actions.next");
}

void StarBadgeReveal::CreateTitle(const Ref<QdTexture>& texture) {
    const auto yellow = CreateSilhouetteMaterial(this, texture, VtxColors::TextYellow);
    titleHalftoneLeft = Image::Create({.Control = {.Parent = this,
                                                   .Enabled = false,
                                                   .Layout = TopCenter().Pivot_TopRight().Offset(0, -180),
                                                   .Name = "titleHalftoneLeft"},
                                       .Material = yellow,
                                       .Sprite = Atlas.Halftone_Chest()});
    // The same sprite mirrored, with its left edge on the centre line where the other half has its
    // right edge, so the two meet in the middle.
    titleHalftoneRight = Image::Create({.Control = {.Parent = this,
                                                    .Enabled = false,
                                                    .Layout = TopCenter().Pivot_TopLeft().Offset(0, -180),
                                                    .Name = "titleHalftoneRight"},
                                        .Flop = true,
                                        .Material = yellow,
                                        .Sprite = Atlas.Halftone_Chest()});

    const auto [line1, line2] = Texts().Get("screens.starBadgeReveal.title").SplitToTwoLines();
    title1 = CreateTitleLine("title1", -162, line1, VtxColors::TextWhite);
    title2 = CreateTitleLine("title2", -200, line2, VtxColors::TextYellow);
}

// The width limit leaves 35 units free on each side of the centred line. It is taken from the
// screen once, when the line is created.
Ref<Label> StarBadgeReveal::CreateTitleLine(const char* name, float y, const Text& text, Engine::Color color) {
    auto line = Label::Create({.Control = {.Parent = this, .Enabled = false, .Layout = TopCenter().Offset(0, y), .Name = name},
                               .Text = text,
                               .QdStyle = VtxLabelStyles::DisplayXXLItalic(),
                               .Alignment = TextAlignment::BaselineCenter,
                               .Color = color,
                               .Face = {1.3f},
                               .MaxWidth = DeviceScreen::Instance()->ScreenSizeScaled.x - 70,
                               .Outline = {VtxColors::StrokeBlack, 3}});
    line->CropClose();
    return line;
}

IPromise<> StarBadgeReveal::Animate() {
    DestroyAllTweens();
    DestroyAllWaits();

    // Not awaited: the stars have their own 0.2 s wait and start while the badge is still growing.
    BurstStars();
    badge->Enable();
    badge->SetScaleF(0.3f);
    PlayAudioClip(aclTrophyIn);
    co_await badge->ScaleTo(0.35f, 1, {.Easing = Ease::OutBack});

    // Begins only after the pop has ended, so that the two effects do not work on the badge at
    // once.
    badge->AttractAttentionContinuously(0.15f, 1.02f, 0.5f);
    co_await AnimateTitle();
    co_await Wait(0.5f);

    // The fade is not awaited, so touches count from its start.
    FadeInTapButton(0.1f);
    touchEnabled = true;
}

IPromise<> StarBadgeReveal::AnimateTitle() {
    SlideInFromLeft(titleHalftoneLeft, {.Delay = 0.1f});
    SlideInFromRight(titleHalftoneRight, {.Delay = 0.1f});
    SlideInFromLeft(title1);
    // Only the second line's promise is returned. It has the longest delay of the four, so the
    // caller waits for the piece that starts last.
    return SlideInFromLeft(title2, {.Delay = 0.2f, .Easing = Ease::OutBack});
}

IPromise<> StarBadgeReveal::BurstStars() {
    co_await Wait(0.2f);

    for (std::size_t i = 0; i < StarFlights.size(); ++i) {
        const auto [end, delay, scale] = StarFlights[i];
        Image& star = *stars[i];
        // The images are kept after a burst with alpha 0, so alpha, place and scale are all set
        // anew before each flight.
        star.Enable();
        star.SetAlpha(1);
        star.SetAnchoredPos(badge->AnchoredPos());
        star.SetScaleF(scale);

        // Counted after the wait, a star with delay 0.5 and scale 0.1 takes off at 0.5 s, and at
        // 1.0 s it twinkles, reaches scale 0.6 and starts to fade. It is gone at 1.15 s, well
        // before its 1.2 s move would reach End.
        PlayAudioClip(aclTwinkle, {.Delay = 2 * delay});
        star.MoveTo(1.2f, end, {.Delay = delay});
        star.ScaleTo(0.5f, 6 * scale, {.Delay = delay});
        star.RotateBy(1.2f, -110, {.Delay = delay});
        star.FadeTo(0.15f, 0, {.Delay = delay + 0.5f});
    }
}

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
