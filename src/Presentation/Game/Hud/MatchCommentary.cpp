/*
 * Shows one short remark beside the ball, on a coloured plate and with an optional meter below it,
 * then lets it drift up and fade. Show does it all in order: it stops what is running, resets
 * alpha and scale, picks the meter, lays out the caption, places the whole and starts the tweens.
 * Each later step reads what an earlier one set, above all curMeter and the label's size.
 * RemarksAhead lays out the same label ahead of time through CropTo, the path that Show takes too.
 */
#include "Presentation/Game/Hud/MatchCommentary.h"

#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

using Engine::Vector2;

namespace {

// A caption stays above the shot buttons and below the scorer.
constexpr float LowestY = 260;
// Measured down from the top: on a screen 720 high the caption's y stays between 260 and 520.
constexpr float TopClearance = 200;
/// The caption's text is laid out in this, before it is cropped close.
constexpr Vector2 CaptionArea{80, 60};

/// The rectangle with its corners pushed out of true.
class QuadRenderer final : public QdGraphic {
    // The shifts are fixed lengths, so a small plate looks more askew than a large one. Corner 1
    // stays where it is.
    void FillMesh(Engine::Mesh& mesh) override {
        const auto corners = mesh.AddQuad(Transform().Rectangle(), {0, 0, 1, 1}, Tint());
        corners[0].Position += Engine::Vector3(0, -2, 0);
        corners[2].Position += Engine::Vector3(-3.8f, 3.5f, 0);
        corners[3].Position += Engine::Vector3(2.5f, 0, 0);
    }
};

Engine::Color ColorOf(Sentiment sentiment) {
    switch (sentiment) {
    case Sentiment::Negative: return VtxColors::MatchCommentary_Sentiment_Negative;
    case Sentiment::Positive: return VtxColors::MatchCommentary_Sentiment_Positive;
    default: return VtxColors::MatchCommentary_Sentiment_Neutral;
    }
}

} // namespace

/// The coloured plate behind the text.
class MatchCommentary::Background final : public GraphicControl {
public:
    static Ref<Background> Create(const ControlArgs& args) {
        auto plate = Control::Create<Background>(args);
        plate->AddGraphic<QuadRenderer>(plate->CreateMaterial(ShaderStore::ColorConstant_MultFAlpha()), false);
        return plate;
    }
};

MatchCommentary::CreateArgs MatchCommentary::CreateArgs::ForP1(Ref<IControlContainer> parent,
                                                               Ref<IPositionTransformer> transformer, Ref<QdTexture> texture) {
    return {.Control = {.Parent = parent, .Layout = BottomLeft().Pivot_MiddleCenter(), .Name = "p1MatchCommentary", .ScaleF = 1},
            .Color = Engine::Color::White,
            .Offset = {30, 20},
            .PositionTransformer = std::move(transformer),
            .Texture = std::move(texture)};
}

MatchCommentary::CreateArgs MatchCommentary::CreateArgs::ForP2(Ref<IControlContainer> parent,
                                                               Ref<IPositionTransformer> transformer, Ref<QdTexture> texture) {
    return {
        .Control = {.Parent = parent, .Layout = BottomLeft().Pivot_MiddleCenter(), .Name = "p2MatchCommentary", .ScaleF = 0.85f},
        .Color = {0.92f, 0.92f, 0.92f},
        .Offset = {20, 10},
        .PositionTransformer = std::move(transformer),
        .Texture = std::move(texture)};
}

Ref<MatchCommentary> MatchCommentary::Create(const CreateArgs& args) {
    auto commentary = Control::Create<MatchCommentary>(args.Control);
    commentary->Build(args);
    commentary->Disable();
    return commentary;
}

void MatchCommentary::Build(const CreateArgs& args) {
    // Kept because Show sets the scale anew each time.
    baseScale = args.Control.ScaleF.value_or(1);
    offset = args.Offset;
    positionTransformer = args.PositionTransformer;

    background = Background::Create({.Parent = this, .Layout = MiddleCenter().Size(100, 100)});
    label = Label::Create({.Control = {.Parent = this},
                           .Alignment = TextAlignment::MiddleCenter,
                           .AutoSizing = true,
                           .CharacterSpacing = -1.5f,
                           .Color = args.Color,
                           .Font = &FontType::Principal,
                           .FontSizeMax = 14,
                           .FontSizeMin = 8,
                           .Height = CaptionArea.y,
                           .LineSpacing = -9,
                           .Style = FontStyleFlags::UpperCase,
                           .Underlay = {.Color = Engine::Color::Black, .OffsetY = -0.6f},
                           .Width = CaptionArea.x,
                           .WordSpacing = -1});

    // Pivoted at the top, so a meter hangs down from the position it is given; ShowCaption counts
    // on this.
    const Layout meterLayout = MiddleCenter().Pivot_TopCenter().Size(56, 8);
    qualityMeter = ShotQualityMeter::Create({.Control = {.Parent = this, .Layout = meterLayout}, .Texture = args.Texture});
    timingMeter = ShotTimingMeter::Create({.Control = {.Parent = this, .Layout = meterLayout}, .Texture = args.Texture});
    // Stands in when no meter is wanted, so that curMeter can be faded, moved and disabled without
    // a null check.
    nullMeter = Control::Create<MatchCommentaryMeter>({.Parent = this, .Name = "NullMeter"});
    curMeter = nullMeter;
}

// Reaches only the current meter. Show therefore calls it with 1 before ShowMeter changes meters:
// the outgoing one is put back to full alpha, and no meter is still faded when its turn comes
// again.
void MatchCommentary::SetAlpha(float value) {
    alpha = value;
    background->SetAlpha(value);
    label->SetAlpha(value);
    curMeter->SetAlpha(value);
}

void MatchCommentary::Show(const Commentary& commentary, const IMeterArgs& meterArgs, Engine::Vector3 ballWorldPos,
                           bool displayLonger, bool jiggle, bool startLower) {
    const bool displayText = commentary.IsSet();
    // With neither text nor meter to show, whatever was showing vanishes at once, without a fade.
    if (!displayText && std::holds_alternative<std::monostate>(meterArgs)) {
        Disable();
        return;
    }

    // A fade left over from the remark before would disable the control in the middle of the new
    // one. The label's tweens come from Jiggle and are stopped separately.
    DestroyAllTweens();
    label->DestroyAllTweens();
    curMeter->DestroyAllTweens();

    SetAlpha(1);
    SetScaleF(baseScale);
    Enable();
    background->SetEnabled(displayText);
    label->SetEnabled(displayText);
    label->SetAsLastSibling();

    // The meter comes first because ShowCaption fits the plate around curMeter, and the position
    // comes last because it needs the final width.
    ShowMeter(meterArgs);
    if (displayText) {
        ShowCaption(commentary);
    } else {
        curMeter->SetAnchoredPosY(0);
    }
    SetAnchoredPos(PositionBeside(ballWorldPos, displayText ? label->Width() : curMeter->Width(), startLower));

    FloatAway(displayLonger);
    if (jiggle) {
        Jiggle();
    }
}

void MatchCommentary::ShowMeter(const IMeterArgs& meterArgs) {
    curMeter->Disable();

    if (const auto* quality = std::get_if<QualityMeterArgs>(&meterArgs)) {
        curMeter = qualityMeter;
        qualityMeter->Show(quality->Actual, quality->Current, quality->Mode, quality->ShowBolts);
    } else if (const auto* timing = std::get_if<TimingMeterArgs>(&meterArgs)) {
        curMeter = timingMeter;
        timingMeter->Show(timing->Timing);
    } else {
        curMeter = nullMeter;
    }
}

void MatchCommentary::ShowCaption(const Commentary& commentary) {
    // A jiggle cut short can leave the label at a scale between its steps.
    label->SetScaleF(1);
    CropTo(commentary.Text);
    label->ForceMeshUpdate();
    label->SetLocalRotEulerZ(commentary.Sentiment == Sentiment::Positive ? 3 : 0);

    const bool hasMeter = curMeter != nullMeter;
    // For a label 20 high, centred at 0, the meter's top is at -14. The plate is then 28 high and
    // centred at -2, so it reaches from 12 down to -16, behind the upper 2 units of the meter.
    // Without a meter it is 24 high and reaches from 12 to -12.
    curMeter->SetAnchoredPosY(-label->Height() / 2 - 4);
    background->SetColor(ColorOf(commentary.Sentiment));
    background->SetAnchoredPos(label->AnchoredPos() - Vector2(0, hasMeter ? 2 : 0));
    background->SetSizeDelta({std::max(label->Width(), curMeter->Width()) + 4, label->Height() + (hasMeter ? 8 : 4)});
}

/// Laid out in the caption's whole area each time, where a crop again begins, rather than in one that the crops before
/// brought about, so that a remark is found laid out among the recent texts, both before the crop and after it, once it
/// has been shown or readied.
void MatchCommentary::CropTo(const Text& remark) {
    label->SetText(remark);
    label->CropClose(false);
}

/// Left of the ball where there is room, else right of it.
Vector2 MatchCommentary::PositionBeside(Engine::Vector3 ballWorldPos, float width, bool startLower) const {
    const Vector2 ball = positionTransformer->WorldToSafeAreaPoint(ballWorldPos);
    const Vector2 screen = DeviceScreen::Instance()->ScreenSizeScaled;
    const float distance = width / 2 + offset.x;

    // With a width of 60 and an offset of 30 the distance is 60. A ball at 200 puts the centre at
    // 140, so the caption ends 30 short of the ball; a ball at 50, which is under 120, puts it at
    // 110, beginning 30 beyond the ball. A ball off the screen counts as being at its edge.
    const float x = ball.x < 2 * distance ? std::max(ball.x, 0.0f) + distance : std::min(ball.x, screen.x) - distance;
    const float y = ball.y + offset.y - (startLower ? 50 : 0);
    return {x, Collar(y, LowestY, screen.y - TopClearance)};
}

// The fade ends together with the rise: a normal remark is opaque for 0.7 s and fades in 0.3 s, a
// longer one for 1.6 s and 0.4 s. The end of the fade also disables the control.
void MatchCommentary::FloatAway(bool displayLonger) {
    const float time = displayLonger ? 2 : 1;
    const float fadeTime = displayLonger ? 0.4f : 0.3f;

    MoveBy(time, {.y = displayLonger ? 60 : 20}, {.Easing = Ease::OutQuad});
    FadeTo(fadeTime, 0, {.Delay = time - fadeTime, .Easing = Ease::OutQuad, .DisableOnComplete = true});
}

IPromise<> MatchCommentary::Jiggle() {
    // Rotates and scales over the same span, so awaiting the scaling alone is enough to keep the
    // steps in turn.
    const auto swing = [this](float delay, float time, float scale, float degrees) {
        label->RotateBy(time, degrees, {.Delay = delay});
        return label->ScaleTo(time, scale, {.Delay = delay});
    };

    // The turns of 4, -8 and 4 degrees add up to 0, which brings the label back to the tilt that
    // ShowCaption gave it. The three swings take about 0.58 s, so they are over before the shorter
    // remark starts to fade at 0.7 s.
    co_await swing(1 / 6.0f, 7 / 30.0f, 1.2f, 4);
    co_await swing(1 / 30.0f, 0.1f, 0.9f, -8);
    co_await swing(0, 0.05f, 1, 4);
}

std::vector<TextAhead> MatchCommentary::RemarksAhead(const std::vector<std::function<Commentary()>>& worded) {
    std::vector<Text> texts = Texts().GetAll(R"(^match\.commentary\.)");
    std::vector<TextAhead> remarks;
    remarks.reserve(texts.size() + worded.size());
    for (Text& text : texts) {
        // Ready writes to the very label that Show uses, so running it while a caption is up would
        // replace the caption's text.
        remarks.push_back({.Label = label, .Text = text, .Ready = [caption = Ref(this), text] { caption->CropTo(text); }});
    }
    for (const std::function<Commentary()>& word : worded) {
        // No Text is given here, since the wording is known only when Ready calls `word`.
        remarks.push_back({.Label = label, .Ready = [caption = Ref(this), word] { caption->CropTo(word().Text); }});
    }
    return remarks;
}

void MatchCommentary::Hide() {
    // Stopping the tweens ends both the rise and the pending fade, so the caption fades out where
    // it is. One that is already disabled needs nothing.
    if (Enabled()) {
        DestroyAllTweens();
        FadeTo(0.2f, 0, {.Easing = Ease::OutQuad, .DisableOnComplete = true});
    }
}

} // namespace Quandrel::Games::Vtx
