/*
 * Draws a meter from a back, a middle and a front image, and fills it by tweening the Progress
 * value of the middle image's material. Callers speak in steps, which a table turns into fractions
 * of the picture. The entrance runs from Prepare through AnimateIn to ConsolidateMaterials, which
 * trades the meter's private material for the shared one. From then on the fill and the sparkles
 * change together: increases may start the sparkles, reaching full does, and a reset sends them
 * away.
 */
#include "Presentation/Game/Hud/BoostMeter.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/GatheredGraphic.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

namespace Quandrel::Games::Vtx {

using Engine::Vector2;

namespace {

/// Where the fill ends at each step. The dividers of the meter's picture stand at these fractions.
constexpr std::array StepProgress{0.0f, 0.195f, 0.299f, 0.422f, 0.531f, 0.65f, 0.761f, 0.871f, 1.1f};
// The table has nine entries, so steps run from 0 to 8, and step 8 maps to 1.1.
constexpr int FullStep = StepProgress.size() - 1;

constexpr std::array<Vector2, 7> TwinklePositions{{{-9, -1}, {-11, -5}, {-14, 2}, {-15, -5}, {-16, 1}, {-18, -11}, {-19, -4}}};

/// Seconds between two twinkles of each background sparkle.
constexpr std::array<FClosedInterval, 3> TwinklePauses{{{0.1f, 0.4f}, {0.4f, 0.7f}, {1, 2}}};

} // namespace

/// A turning star at the tip of the meter, with smaller ones that twinkle behind it.
class BoostMeter::Sparkles final : public VtxControl {
public:
    static Ref<Sparkles> Create(const ControlArgs& args, ScorerSide side, const Ref<QdTexture>& texture) {
        auto sparkles = Control::Create<Sparkles>(args);
        sparkles->side = side;
        // The stars fade alone in one material and are drawn as one mesh, so that their twinkling, which fades and turns
        // them in nearly every frame while the meter is full, changes no material of the canvas and moves one mesh.
        const Ref<QdMaterial> material = CreateFadableMaterial(sparkles, texture);
        const Ref<GatheredGraphic> drawing = sparkles->Owner().AddComponent<GatheredGraphic>();
        drawing->SetMaterial(material);
        for (std::size_t i = 0; i < sparkles->imgSparkles.size(); ++i) {
            sparkles->imgSparkles[i] =
                Image::Create({.Control = {.Parent = sparkles, .Enabled = false, .Name = Format("imgSparkle{0}", i)},
                               .FadesAlone = true,
                               .Material = material,
                               .Sprite = Atlases::Match::Instance.BoostMeter_Sparkle()});
            drawing->Gather(sparkles->imgSparkles[i]->Owner());
        }
        return sparkles;
    }

    void Animate() {
        if (running) {
            return;
        }

        // Has to be set before Twinkle is called, since its loop tests the flag and would
        // otherwise end at once.
        running = true;
        Shine(imgSparkles[0]);
        for (std::size_t i = 0; i < TwinklePauses.size(); ++i) {
            Twinkle(imgSparkles[i + 1], TwinklePauses[i]);
        }
    }

    // Animates only the star. The twinkles notice the cleared flag by themselves after their
    // current turn and pause, which for the slowest can take 0.4 + 2 seconds.
    void AnimateOut() {
        if (!running) {
            return;
        }

        running = false;
        const Ref<Image>& star = imgSparkles[0];

        // An entrance that is still waiting would replace the exit, and leave the star turning.
        star->DestroyTweensOfKind(TweenKind::Scale);
        star->DestroyTweensOfKind(TweenKind::Fade);

        star->FadeTo(0.35f, 0, {.Delay = 0.3f, .Easing = Ease::InQuart});
        star->RotateBy(0.4f, -180, {.Delay = 0.3f, .Easing = Ease::InQuad});
        // Growth ends at 0.65 seconds, ahead of the rotation's 0.7, so it is this tween that
        // disables the star and clears whatever is still turning it.
        star->ScaleTo(0.35f, 2.4f, {.Delay = 0.3f, .DisableOnComplete = true}).Then([star] { star->DestroyAllTweens(); });
    }

private:
    IPromise<> Shine(Ref<Image> star) {
        constexpr float Delay = 0.5f;

        // An exit that is still under way would disable the star on completion, in the middle of
        // its new entrance.
        star->DestroyAllTweens();
        star->Enable();
        star->SetAlpha(0);
        star->SetLocalRotEulerZ(0);
        star->SetScaleF(0);

        star->FadeTo(0.05f, 1, {.Delay = Delay});
        // Repeats without end, one turn every 1.6 seconds, until AnimateOut's last step destroys
        // it.
        star->RotateBy(1.6f, -360, {.Delay = Delay, .Looper = Repeat()});
        co_await star->ScaleTo(0.13f, 2.4f, {.Delay = Delay});
        co_await star->ScaleTo(0.07f, 1);
    }

    IPromise<> Twinkle(Ref<Image> star, FClosedInterval pause) {
        // A loop from an earlier run may still be sitting out its pause. If it woke to find the
        // flag set again, it would drive the same image alongside this loop.
        star->DestroyAllWaits();
        star->Enable();
        while (running) {
            const Vector2& position = TwinklePositions[QdRandom::Range(0, static_cast<int>(TwinklePositions.size()))];
            star->SetAlpha(0);
            star->SetLocalRotEulerZ(QdRandom::Range(0, 65));
            star->SetScaleF(0);
            // The table is written for one side; multiplying x by the side's direction mirrors it
            // for the other.
            star->SetAnchoredPos({position.x * side.Direction(), position.y});

            // In 0.05, hold 0.05, out 0.3: the fade adds up to the same 0.4 seconds as the turn
            // and the growth, so the sparkle is invisible again when the pause begins.
            star->FadeTo(0.05f, 0.6f).Then([star] { star->FadeTo(0.3f, 0, {.Delay = 0.05f}); });
            star->RotateBy(0.4f, -90);
            co_await star->ScaleTo(0.4f, 1.6f);
            co_await star->Wait(QdRandom::Range(pause));
        }
        star->DestroyAllTweens();
        star->Disable();
    }

    ScorerSide side;
    // Index 0 is the turning star; index i + 1 twinkles with the pauses at index i.
    std::array<Ref<Image>, 1 + TwinklePauses.size()> imgSparkles;
    bool running = false;
};

Ref<BoostMeter> BoostMeter::Create(const CreateArgs& args) {
    auto meter = Control::Create<BoostMeter>(args.Control);
    meter->Build(args);
    return meter;
}

void BoostMeter::Build(const CreateArgs& args) {
    const auto& atlas = Atlases::Match::Instance;
    const ScorerSide side = args.Side;
    const Ref<QdTexture> texture = args.Material->MainTexture();
    const Layout track = side.Place(Anchor::TL, Pivot::BottomLeft, {62, -22});
    const UvBuilder::Corners wholeQuad = UvBuilder::Quad();

    // Back and front share this clone, which lets the intro fade them without touching the
    // scorer's common material.
    currentMaterial = args.Material->Clone(this);
    // Progress starts at 0, in line with the initial currentValue.
    middleMaterial = QdMaterial::Create(this, ShaderStore::Custom_Scorer_BoostMeterOn(), texture)
                         ->SetFloat("_Angle", 0.09f)
                         ->SetFloat(ShaderProps::Progress, 0)
                         ->SetFloat("_Side", side.Direction());

    imgBack = Image::Create({.Control = {.Parent = this, .Layout = track, .Name = "imgBack"},
                             .Flop = side.IsMirrored(),
                             .Material = currentMaterial,
                             .Sprite = atlas.BoostMeter_Back()});
    imgMiddle = Image::Create({.Control = {.Parent = this, .Layout = track, .Name = "imgMiddle"},
                               .Flop = side.IsMirrored(),
                               .Material = middleMaterial,
                               .Sprite = atlas.BoostMeter_Middle(),
                               .UVs1 = {wholeQuad.begin(), wholeQuad.end()}});
    imgFront =
        Image::Create({.Control = {.Parent = this, .Layout = side.Place(Anchor::TL, Pivot::MiddleLeft), .Name = "imgFront"},
                       .Flop = side.IsMirrored(),
                       .Material = currentMaterial,
                       .Sprite = atlas.BoostMeter_Front()});
    sparkles = Sparkles::Create({.Parent = this,
                                 .Layout = side.Place(Anchor::MC, Pivot::MiddleCenter, {188, 2}),
                                 .Name = Format("BoostSparklesP{0}", side.PlayerNum)},
                                side, texture);
}

float BoostMeter::Alpha() const {
    return imgBack->Alpha();
}

void BoostMeter::SetAlpha(float alpha) {
    imgBack->SetAlpha(alpha);
}

float BoostMeter::Progress() const {
    return middleMaterial->GetFloat(ShaderProps::Progress);
}

void BoostMeter::Prepare() {
    SetAlpha(0);
    SetScaleF(0.2f);
}

void BoostMeter::AnimateIn(float delay) {
    FadeTo(0.1f, 1, {.Delay = delay});
    // Overshoots slightly, holds for 0.15 seconds and settles, 0.45 seconds in all after the
    // delay.
    ScaleTo(0.15f, 1.022f, {.Delay = delay}).Then([this] { ScaleTo(0.15f, 1, {.Delay = 0.15f}); });
}

void BoostMeter::ConsolidateMaterials(const Ref<QdMaterial>& commonMaterial) {
    imgBack->SetMaterial(commonMaterial);
    imgFront->SetMaterial(commonMaterial);
    // The clone is disposed only once both images have let go of it. Call this once: the member
    // then holds the common material, which a second call would dispose.
    std::exchange(currentMaterial, commonMaterial)->Dispose();
}

// Step 3 fills to 0.422, a negative value fills the meter completely, and 9 or more is ignored.
// Repeating the current step returns early too, and then showSparkles has no effect.
void BoostMeter::AnimateIncrease(int value, bool showSparkles) {
    if (value > FullStep || value == currentValue) {
        return;
    }

    currentValue = value;
    FillTo(0.15f, StepProgress[value < 0 ? FullStep : value]);
    if (showSparkles) {
        sparkles->Animate();
    }
}

/// The fill's tween lives on the middle image's object, which ends with the meter, so it holds the meter bare, in place.
struct BoostMeter::FillTrack {
    BoostMeter* Meter;
    float To;

    // Read from the material itself, so a fill that follows an interrupted one carries on from the
    // visible position.
    float Start() const { return Meter->Progress(); }
    float End() const { return To; }
    void Update(const TweenStep<float>& step) const { Meter->middleMaterial->SetFloat(ShaderProps::Progress, step.Value); }
};

// Leaves currentValue alone, so a later AnimateIncrease to step 8 is still accepted. The sparkles
// wait for the fill to arrive, whereas AnimateIncrease starts them along with it.
void BoostMeter::AnimateToFull(float delay, float time) {
    ValueTweenBehaviour<float, FillTrack>::Run(imgMiddle->Owner(), TweenKind::RevealX, time, {this, StepProgress[FullStep]},
                                               {.Delay = delay})
        .Then([this] { sparkles->Animate(); });
}

void BoostMeter::AnimateReset() {
    // Cleared at once, although the fill starts to fall only after 0.3 seconds, together with the
    // star's exit. A new first step is therefore accepted straight away.
    currentValue = 0;
    FillTo(0.3f, 0, {.Delay = 0.3f, .Easing = Ease::InQuart});
    sparkles->AnimateOut();
}

void BoostMeter::FillTo(float time, float progress, TweenOptions options) {
    ValueTweenBehaviour<float, FillTrack>::Start(imgMiddle->Owner(), TweenKind::RevealX, time, {this, progress},
                                                 std::move(options));
}

} // namespace Quandrel::Games::Vtx
