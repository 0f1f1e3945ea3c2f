/*
 * Shows a player's health as a bar that is partly covered by a beating heart with a count on it.
 * Build sets up the parts, Prepare hides them, and AnimateIn fades the bar in and pops the heart
 * up in parallel. Until the bar's fade is over its images share a temporary material and new
 * values are ignored. SetStatus chooses the bar's colour and the pace of the heart, and player 1's
 * meter also broadcasts the heart's scale as it changes.
 */
#include "Presentation/Game/Hud/HealthMeter.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <algorithm>
#include <array>

namespace Quandrel::Games::Vtx {

using Game::HealthStatus;

namespace {

/// Heartbeats are timed in ticks of this many seconds.
constexpr float Tick = 0.034f;

// One change of the heart's size: wait DelayTicks, then take Ticks to reach Scale.
struct BeatStep {
    float Scale;
    int Ticks;
    int DelayTicks = 0;
};

/// What follows the first swell, which is the same at every pace.
struct Rhythm {
    std::array<BeatStep, 3> Steps;
    int RestTicks;
};

constexpr Rhythm SlowRhythm{{{{0.88f, 6, 1}, {1.1f, 4, 2}, {1, 3, 2}}}, 4};
constexpr Rhythm MediumRhythm{{{{0.88f, 3, 1}, {1.1f, 3, 1}, {1, 3, 1}}}, 3};
constexpr Rhythm FastRhythm{{{{0.88f, 2, 1}, {1.1f, 2}, {1, 3}}}, 3};

/// The share of the bar that lies behind the heart.
constexpr float HiddenShare = 0.32f;

} // namespace

Ref<HealthMeter> HealthMeter::Create(const CreateArgs& args) {
    auto meter = Control::Create<HealthMeter>(args.Control);
    meter->Build(args);
    return meter;
}

void HealthMeter::Build(const CreateArgs& args) {
    // Only player 1's meter gets the message bus and listens for frames. OnFrame uses the bus
    // without a check, so listening and resolving it belong together.
    if (args.Side.PlayerNum == 1) {
        messageBus = ResolveService<IMessageBus>();
        ListenTo(Engine::FramePhase::Frame);
    } else {
        initialBeatDelay = 0.1f;
    }

    commonMaterial = args.Material;
    // The whole bar starts on this clone, while the heart, which is scaled rather than faded, uses
    // the common material from the start.
    animatedMaterial = commonMaterial->Clone(this);
    progressMaterial = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultF3_MultFAlpha(), commonMaterial->MainTexture())
                           ->SetColor(ShaderProps::Color, VtxColors::HealthMeter_Normal);

    BuildBar(args);
    BuildHeart(args);
    // Comes last because it writes to the label that BuildHeart creates.
    SetHealthyShotsRemaining(args.HealthyShotsRemaining);
}

void HealthMeter::BuildBar(const CreateArgs& args) {
    const auto& atlas = Atlases::Match::Instance;
    const ScorerSide side = args.Side;
    const auto addImage = [&](const char* name, const Ref<Control>& parent, const Layout& layout, const Sprite& sprite) {
        return Image::Create({.Control = {.Parent = parent, .Layout = layout, .Name = name},
                              .Flop = side.IsMirrored(),
                              .Material = animatedMaterial,
                              .Sprite = sprite});
    };
    // Turns a health fraction into a place on the bar: a threshold of 0.5 gives 15 + 36 * 0.5 =
    // 33.
    const auto markerAt = [&](float health) { return side.Place(Anchor::BL, Pivot::BottomRight, {15 + 36 * health, 2}); };

    imgBase = addImage("imgBase", this, TopLeft().Offset(side.IsMirrored() ? 0 : 11, 11), atlas.HealthMeter_Base());
    imgProgress = addImage("imgProgress", imgBase, side.Place(Anchor::TL, Pivot::TopLeft, {-1, 0}), atlas.HealthMeter_Progress());
    overlays = {addImage("imgMarker1", imgBase, markerAt(args.HealthThresholds.Critical), atlas.HealthMeter_Marker()),
                addImage("imgMarker2", imgBase, markerAt(args.HealthThresholds.Low), atlas.HealthMeter_Marker()),
                addImage("imgOutline", imgBase, TopLeft(), atlas.HealthMeter_Outline())};
}

void HealthMeter::BuildHeart(const CreateArgs& args) {
    const ScorerSide side = args.Side;
    const Layout layout = side.IsMirrored() ? TopLeft().Pivot(0.66f, 0).Offset(53, 0) : TopLeft().Pivot(0.3f, 0).Offset(10, 0);

    imgHeart = Image::Create({.Control = {.Parent = this, .Layout = layout, .Name = "imgHeart"},
                              .Flop = side.IsMirrored(),
                              .Material = commonMaterial,
                              .Sprite = Atlases::Match::Instance.HealthMeter_Heart()});
    lblHealthyShotsRemaining = Label::Create({.Control = {.Parent = imgHeart,
                                                          .Layout = side.Place(Anchor::TC, Pivot::TopCenter, {0.5f, -5.5f}),
                                                          .Name = "healthyShotsRemaining"},
                                              .Alignment = TextAlignment::MiddleCenter,
                                              .Alpha = 0,
                                              .AutoSizing = true,
                                              .Color = Engine::Color{1, 0.5f, 0.5f},
                                              .Font = &FontType::Principal,
                                              .FontSizeMax = 12,
                                              .FontSizeMin = 8,
                                              .Height = 19,
                                              .Width = 17});
}

void HealthMeter::Prepare() {
    imgBase->SetAlpha(0);
    imgHeart->SetScaleF(0);
}

void HealthMeter::AnimateIn(float delay) {
    FadeInBar(delay);
    PopInHeart(delay + 0.05f);
}

IPromise<> HealthMeter::FadeInBar(float delay) {
    co_await imgBase->FadeTo(0.3f, 1, {.Delay = delay});

    // The images leave the clone before it is disposed. The fill gets a material of its own, since
    // SetStatus recolours it and the other parts must keep their look.
    imgBase->SetMaterial(commonMaterial);
    imgProgress->SetMaterial(progressMaterial);
    for (const Ref<Image>& overlay : overlays) {
        overlay->SetMaterial(commonMaterial);
    }
    animatedMaterial->Dispose();
    ready = true;
}

IPromise<> HealthMeter::PopInHeart(float delay) {
    co_await imgHeart->ScaleTo(0.35f, 1.2f, {.Delay = delay});
    co_await imgHeart->ScaleTo(0.1f, 0.8f);
    co_await imgHeart->ScaleTo(0.1f, 1, {.Easing = Ease::OutQuad});

    // The count appears only after the heart has settled, and not at all if
    // SetHealthyShotsRemaining has disabled the label.
    if (lblHealthyShotsRemaining->Enabled()) {
        lblHealthyShotsRemaining->FadeTo(0.2f, 1, {}, 0);
    }
}

void HealthMeter::SetHealthyShotsRemaining(int count) {
    healthyShotsRemaining = count;
    if (count < 1) {
        lblHealthyShotsRemaining->Disable();
    } else {
        lblHealthyShotsRemaining->SetText(Text(count));
    }
}

// Lists the counts still to be shown, from the present one down: 3 gives 3, 2, 1, and zero or less
// gives an empty list. The max keeps a negative count from turning into a huge size in the cast.
std::vector<TextAhead> HealthMeter::CountsAhead() const {
    std::vector<TextAhead> counts;
    counts.reserve(static_cast<std::size_t>(std::max(healthyShotsRemaining, 0)));
    for (int count = healthyShotsRemaining; count >= 1; --count) {
        counts.push_back({.Label = lblHealthyShotsRemaining, .Text = Text(count)});
    }
    return counts;
}

void HealthMeter::SetStatus(HealthStatus value) {
    // Stores the new status and compares the old one in a single step. An unchanged status returns
    // here, so repeated calls do not restart the heartbeat.
    if (std::exchange(status, value) == value) {
        return;
    }

    const auto tintBar = [&](Engine::Color color) { progressMaterial->SetColor(ShaderProps::Color, color); };
    switch (status) {
    case HealthStatus::Critical:
        Beat_Fast();
        tintBar(VtxColors::HealthMeter_Critical);
        break;
    case HealthStatus::Low:
        Beat_Medium();
        tintBar(VtxColors::HealthMeter_Low);
        break;
    case HealthStatus::Warning:
        Beat_Slow(true);
        tintBar(VtxColors::HealthMeter_Warning);
        break;
    case HealthStatus::Normal:
        Beat_Stop();
        tintBar(VtxColors::HealthMeter_Normal);
        break;
    }
}

// Values that arrive before the bar has faded in are dropped, not remembered, so the caller has to
// set the value again afterwards.
void HealthMeter::SetValue(float value) {
    if (!ready) {
        return;
    }

    const float health = Collar(value, 0, 1);
    // Only the visible 0.68 of the bar is used as the scale: health 0.5 conceals 0.34 and health 0
    // conceals 0.68. The rest lies behind the heart, and the next line hides it when health is
    // empty.
    imgProgress->ConcealX((1 - HiddenShare) * (1 - health));
    imgProgress->SetAlpha(RoughlyEquals(health, 0) ? 0 : 1);
}

IPromise<> HealthMeter::Beat(Beating kind, float delay) {
    const Rhythm& rhythm = kind == Beating::Fast ? FastRhythm : kind == Beating::Medium ? MediumRhythm : SlowRhythm;

    beating = kind;
    // Clears what an earlier beat or the entrance left pending, so that two sequences do not scale
    // the heart at once.
    imgHeart->DestroyAllTweens();
    imgHeart->DestroyAllWaits();
    imgHeart->SetScaleF(1);

    while (beating == kind) {
        // The exchange spends the starting delay on the first beat; later rounds get 0 and follow
        // on directly.
        co_await imgHeart->ScaleTo(Tick, 1.1f, {.Delay = std::exchange(delay, 0)});
        for (const BeatStep& step : rhythm.Steps) {
            co_await imgHeart->ScaleTo(step.Ticks * Tick, step.Scale, {.Delay = step.DelayTicks * Tick});
        }
        co_await imgHeart->Wait(rhythm.RestTicks * Tick);
    }
}

// Polls the scale and broadcasts only when it differs from the last one sent, which the reused
// message itself remembers. Nothing goes out while the heart rests or does not beat.
void HealthMeter::OnFrame(float) {
    const float scale = imgHeart->Scale().x;
    if (beating != Beating::None && !RoughlyEquals(scale, heartBeatMsg.Scale)) {
        heartBeatMsg.Scale = scale;
        messageBus->Broadcast(heartBeatMsg);
    }
}

} // namespace Quandrel::Games::Vtx
