/*
 * Builds one player's star award and plays it. Build makes the images and the title transparent,
 * AnimateIn brings the star up to a dim waiting state, and then either EarnStars brightens it and
 * counts the points, or NoConnection replaces it with an icon. Bounce serves both the waiting and
 * the earning look, while Count drives the figures through ShowCount, which remembers the last
 * figure written.
 */
#include "Presentation/Screens/MatchResults/StarEventAward.h"

#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

const auto& atlas = Atlases::MatchResults::Instance;

constexpr float StarsPerSecond = 300;

} // namespace

Ref<StarEventAward> StarEventAward::Create(const CreateArgs& args) {
    auto award = Control::Create<StarEventAward>(args.Control);
    award->Build(args);
    return award;
}

void StarEventAward::Build(const CreateArgs& args) {
    playAudio = args.PlayAudio;
    // The figures alone change as it counts.
    countPattern = Format("+ <color {0}>{{0}}</color>", ToHex(VtxColors::TextYellow, true));
    aclGlow = Retained(AudioClipLibrary().MatchResults_Glow(), this);
    if (playAudio) {
        // Else loaded in the frame that starts the count.
        aclCount = Retained(AudioClipLibrary().Common_MeterFill(), this);
    }

    // Each image gets a fadable material of its own, starting at alpha 0, so that the glow and the
    // two star layers can fade independently.
    const auto createImage = [&](const char* name, const Sprite& sprite, Engine::Vector2 offset, float scale) {
        return Image::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(offset), .Name = name, .ScaleF = scale},
                              .Material = CreateFadableMaterial(this, args.Texture)->SetFloat(ShaderProps::Alpha, 0),
                              .Sprite = sprite});
    };
    // Siblings are drawn in the order they are made, so the glow lies under the labels, and the
    // front star over the back one.
    glow = createImage("glow", atlas.Glow_Starburst(), {0, 0}, 0.95f);
    BuildLabels();
    backStar = createImage("backStar", atlas.StarEvent_BackStar(), {0, 0}, 0.3f);
    frontStar = createImage("frontStar", atlas.StarEvent_FrontStar(), {0, 0}, 0.3f);
    noConnection = createImage("noConnection", atlas.Results_NoConnection_Cut(), {0, -2}, 0.3f);
    noConnection->Disable();
}

void StarEventAward::BuildLabels() {
    title = Label::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(0, -32).Width(110), .Name = "title"},
                           .Text = Texts().Get("screens.matchResults.starsEarned"),
                           .QdStyle = VtxLabelStyles::HeadingMItalic(),
                           .Alpha = 0,
                           .AutoSizing = true,
                           .Face = {1},
                           .HorizontalAlignment = HorizontalTextAlignment::Center,
                           .LineSpacing = -11,
                           .Outline = {VtxColors::StrokeBlack_80, 4},
                           .VerticalAlignment = VerticalTextAlignment::Baseline});
    value = Label::Create(
        {.Control = {.Parent = this, .Layout = MiddleCenter().Pivot_TopCenter().Offset(-2, -35).Size(110, 32), .Name = "value"},
         .QdStyle = VtxLabelStyles::HeadingXXXL(),
         .AutoSizing = true,
         .Color = VtxColors::TextWhite,
         .Face = {0.9f},
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .Outline = {VtxColors::StrokeBlack_80, 2.5f},
         .VerticalAlignment = VerticalTextAlignment::Baseline,
         .WordSpacing = -16});
}

void StarEventAward::AnimateIn() {
    Enable();
    frontStar->FadeTo(0.3f, 0.3f);
    backStar->FadeTo(0.2f, 0.15f, {.Delay = 0.1f});
    title->FadeTo(0.15f, 0.3f, {.Delay = 0.1f});
    Bounce({.FrontBounce = 1.2f, .BackBounce = 1.1f, .Swing = 0.06f, .SwingTime = 0.3f});
}

// The promise is that of the count alone. The fades and the bounce run beside it, and the glow
// goes on turning after it resolves.
IPromise<> StarEventAward::EarnStars(int starsEarned) {
    if (playAudio) {
        PlayAudioClip(aclGlow);
    }

    frontStar->FadeTo(0.2f, 1);
    backStar->FadeTo(0.2f, 1, {.Delay = 0.1f});
    Bounce({.FrontBounce = 1.4f, .BackBounce = 1.2f, .Swing = 0.02f, .SwingTime = 0.4f});
    glow->FadeTo(0.1f, 1);
    glow->RotateContinuously(-10);
    title->FadeTo(0.15f, 1);
    return Count(starsEarned);
}

// The back layer starts 0.1 s late and is given 0.2 s against the front's 0.3 s, so awaiting it
// alone covers both. The layers then swing in opposite directions: a Swing of 0.06 takes the front
// to 1.06 while the back goes to 0.94.
IPromise<> StarEventAward::Bounce(Look look) {
    ScaleTo_WithBounce(frontStar, {.Time = 0.3f, .Scale1 = look.FrontBounce});
    co_await ScaleTo_WithBounce(backStar, {.Time = 0.2f, .Delay = 0.1f, .Scale1 = look.BackBounce});

    frontStar->ScaleTo(look.SwingTime, 1 + look.Swing, {.Looper = BackAndForth()});
    backStar->ScaleTo(look.SwingTime, 1 - look.Swing, {.Looper = BackAndForth()});
}

IPromise<> StarEventAward::Count(int starsEarned) {
    // The silent emitter stands in when there is no audio, so that the calls to play and stop
    // below need no check.
    Ref<IQdAudioEmitter2D> sfxCount = NullAudioEmitter2D::Instance();
    if (playAudio) {
        sfxCount = AddAudioEmitter(aclCount, {}, true);
    }

    // Gives the bounce begun by EarnStars time to land before the front star starts its quicker
    // pulse.
    co_await Wait(0.4f);
    sfxCount->Play();
    frontStar->ScaleTo(0.1f, 1.1f, {.Looper = BackAndForth()});

    const auto total = static_cast<float>(starsEarned);
    const auto onUpdate = [this](float reached) {
        // Truncation shows a star only once it is fully reached, and the comparison spares the
        // label a new text in frames where the whole number has not changed.
        if (const int count = static_cast<int>(reached); count != shownCount) {
            ShowCount(count);
        }
    };
    // At 300 stars a second, 600 stars take 2 s. Anything up to 150 takes the minimum of 0.5 s, so
    // a small count can still be followed.
    co_await Tween(std::max(0.5f, total / StarsPerSecond), onUpdate, 0, total);

    // Writes the exact total whatever the last update reached. For 0 stars no update differs from
    // the initial shownCount, so this call is what makes the label show a zero.
    ShowCount(starsEarned);
    sfxCount->StopRespectingLoop();
    frontStar->ScaleTo(0.1f, 1);
}

// Fills the one placeholder that Build's doubled braces leave in the pattern, so 42 reads as "+
// 42" with only the figure in yellow.
void StarEventAward::ShowCount(int count) {
    shownCount = count;
    value->SetText(Format(countPattern, count));
}

IPromise<> StarEventAward::NoConnection() {
    backStar->FadeTo(0.2f, 0, {.DisableOnComplete = true});
    frontStar->FadeTo(0.2f, 0, {.DisableOnComplete = true});
    // All three fades last 0.2 s, so waiting for this one means that the stars are gone too before
    // the icon comes in.
    co_await glow->FadeTo(0.2f, 0, {.DisableOnComplete = true});

    title->FadeTo(0.2f, 0.7f);
    noConnection->Enable();
    noConnection->FadeTo(0.2f, 1);
    co_await ScaleTo_WithBounce(noConnection, {.Time = 0.2f});
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
