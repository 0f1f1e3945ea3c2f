/*
 * Shows a two-line announcement on a halftone strip, with four bolts that flash at the corners of
 * the text. Build creates the strip and the labels first, because the bolts are placed by the
 * labels' measured bounds. AnimateIn opens the strip, slides the lines in from the left and sets
 * off the bolts; AnimateOut moves the lines off to the right, collapses the strip and disables the
 * control.
 */
#include "Presentation/Game/Hud/BoostModeMessage.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Game/Hud/UmpireMessageHalftone.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

using Engine::Vector2;

namespace {

constexpr float ContentHeight = 78;

Ref<Label> CreateLine(const ControlArgs& control, const Text& text, const LabelStyle& style, Engine::Color color, float outline) {
    auto label = Label::Create({.Control = control,
                                .Text = text,
                                .QdStyle = style,
                                .Alignment = TextAlignment::MiddleCenter,
                                .Color = color,
                                .Face = {1},
                                .Outline = {VtxColors::StrokeBlack, outline},
                                .Width = 320,
                                .WordSpacing = -9});
    label->CropClose();
    return label;
}

} // namespace

Ref<BoostModeMessage> BoostModeMessage::Create(const CreateArgs& args) {
    auto message = Control::Create<BoostModeMessage>(args.Control);
    message->Build(args.Texture);
    return message;
}

void BoostModeMessage::Build(const Ref<QdTexture>& texture) {
    const auto green = QdMaterial::Create(this, ShaderStore::ColorConstant_MultTexAlpha(), texture)
                           ->SetColor(ShaderProps::Color, QdColor::FromHex("8AE000"));
    imgHalfTone = UmpireMessageHalftone::CreateBehind(this, ContentHeight, green);

    const auto [line1, line2] = Texts().Get("match.boostMode.messaging.text").SplitToTwoLines();
    label1 = CreateLine({.Parent = this, .Layout = MiddleCenter().Pivot_TopCenter().Offset(0, 43), .Name = "label1"}, line1,
                        VtxLabelStyles::UmpireSItalic(), VtxColors::TextWhite, 3.7f);
    label2 = CreateLine({.Parent = this, .Layout = MiddleCenter().Pivot_TopCenter().Offset(0, 24), .Name = "label2"}, line2,
                        VtxLabelStyles::UmpireLItalic(), VtxColors::TextYellow, 2);

    BuildBolts(texture);
}

void BoostModeMessage::BuildBolts(const Ref<QdTexture>& texture) {
    // Each bolt points away from the corner of the text that its pivot touches.
    const auto addBolt = [&](int index, const Pivot& pivot, Vector2 position, float rotation) {
        // The pivot decides the mirroring as well: bottom right leaves the sprite as it is, bottom
        // left flops it, top right flips it and top left does both. Bolts start disabled, and
        // FlashTwice enables them.
        return Image::Create({.Control = {.Parent = this,
                                          .Enabled = false,
                                          .Layout = MiddleCenter().Pivot(pivot).Offset(position),
                                          .Name = Format("bolt{0}", index),
                                          .RotationZ = rotation},
                              .Flip = pivot.Point.y == Pivot::T,
                              .Flop = pivot.Point.x == Pivot::L,
                              .Sprite = Atlases::Match::Instance.Boost_Bolt(),
                              .Texture = texture});
    };

    const Engine::Bounds upper = label1->LocalBounds();
    const Engine::Bounds lower = label2->LocalBounds();
    bolts = {addBolt(0, Pivot::BottomRight, {upper.Min().x + 5, upper.Max().y}, -8),
             addBolt(1, Pivot::BottomLeft, {upper.Max().x - 2, upper.Max().y}, 6),
             addBolt(2, Pivot::TopRight, {lower.Min().x + 25, lower.Min().y - 2}, 8),
             addBolt(3, Pivot::TopLeft, {lower.Max().x - 45, lower.Min().y - 2}, -6)};
}

// The bolts are left out, so their flight does not change the reported size.
Engine::Bounds BoostModeMessage::Bounds() const {
    return BoundsHelpers::CreateFrom(std::array<const IBounded*, 3>{imgHalfTone.Get(), label1.Get(), label2.Get()});
}

IPromise<> BoostModeMessage::AnimateIn(float delay) {
    // The strip and the lines are put out of sight before the delay, so that nothing shows while
    // it runs.
    imgHalfTone->SetScale({0, 1});
    MoveOffScreenLeft(label1);
    MoveOffScreenLeft(label2);

    co_await Wait(delay);
    imgHalfTone->Open(true);

    co_await Wait(0.32f);
    label1->MoveTo(0.2f, {.x = 0});
    // The second line starts 0.08 seconds late and takes as long as the first, so awaiting it
    // covers both. The text stands 0.6 seconds after the delay.
    co_await label2->MoveTo(0.2f, {.x = 0}, {.Delay = 0.08f});

    // The promises are dropped on purpose of timing: all four bolts run side by side, 0.1 seconds
    // apart, and AnimateIn is fulfilled without waiting for them. Each direction leads away from
    // the text.
    FlashTwice(bolts[2], 0, {-30, -15});
    FlashTwice(bolts[1], 0.1f, {30, 15});
    FlashTwice(bolts[3], 0.2f, {30, -15});
    FlashTwice(bolts[0], 0.3f, {-30, 15});
}

IPromise<> BoostModeMessage::FlashTwice(Ref<Image> bolt, float delay, Vector2 direction) {
    // Read once, before the first move. MoveBy is relative, so without the return to this position
    // the second flash would start where the first one ended.
    const Vector2 home = bolt->AnchoredPos();

    // Only the first flash waits for the caller's delay; the second follows after 0.015 seconds.
    // The bolt started at 0.3 is thus done after about 0.7 seconds.
    for (const float pause : {delay, 0.015f}) {
        bolt->DestroyAllTweens();
        bolt->Enable();
        bolt->SetAlpha(0);
        bolt->SetScaleF(0.2f);

        bolt->FadeTo(0.16f, 1, {.Delay = pause}, 0.3f).Then([bolt] { bolt->FadeTo(0.03f, 0.3f); });
        bolt->ScaleTo(0.16f, 1.1f, {.Delay = pause}).Then([bolt] { bolt->ScaleTo(0.03f, 0.9f); });
        // Its 0.19 seconds equal the 0.16 and 0.03 of the fade and scale pairs, so the bolt is
        // disabled just as those finish.
        co_await bolt->MoveBy(0.19f, direction, {.Delay = pause, .DisableOnComplete = true});
        bolt->SetAnchoredPos(home);
    }
}

IPromise<> BoostModeMessage::AnimateOut() {
    // A slow drift that is not meant to finish: after the 1.2 seconds below, a fifth of its time,
    // quadratic easing has covered only 4 percent of the way. The quick exit then takes the lines
    // from there.
    MoveOffScreenRight(label1, 6, {.Easing = Ease::InQuad});
    MoveOffScreenRight(label2, 6, {.Easing = Ease::InQuad});

    co_await Wait(1.2f);
    MoveOffScreenRight(label1, 0.3f, {.Easing = Ease::InQuart});
    // The first line needs 0.05 seconds more than this one, so it is still leaving when the strip
    // begins to collapse.
    co_await MoveOffScreenRight(label2, 0.25f, {.Easing = Ease::InQuart});
    co_await imgHalfTone->Collapse();
    Disable();
}

} // namespace Quandrel::Games::Vtx
