/*
 * Builds a still meter for the points of an event out of sprites and one label. Create makes the
 * control and hands it to Build, which reads the model once and keeps nothing of it, so nothing
 * here follows a later change of the count. A complete challenge differs in two ways: it gets an
 * extra glow, and its count is tilted.
 */
#include "Presentation/Controls/Meters/SkinEventMeter.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr float EmptyConceal = 0.94f; // a sliver of the fill shows even without points

} // namespace

Ref<SkinEventMeter> SkinEventMeter::Create(const CreateArgs& args, const EventProgress& model) {
    auto meter = Control::Create<SkinEventMeter>(args.Control);
    meter->Build(args, model);
    return meter;
}

void SkinEventMeter::Build(const CreateArgs& args, const EventProgress& model) {
    // The pointer is null by default and is dereferenced here, so the caller must set it.
    const ISkinEventMeterSprites& sprites = *args.Sprites;
    const auto add = [&](const char* name, const Layout& layout, const Sprite& sprite) {
        return Image::Create(
            {.Control = {.Parent = this, .Layout = layout, .Name = name}, .Material = args.Material, .Sprite = sprite});
    };

    add("itemGlow", TopCenter().Pivot_MiddleCenter().Offset(args.ItemGlow_Offset), sprites.Meter_Item_Glow());
    if (model.IsChallengeComplete()) {
        Image3Patch::Create({.Control = {.Parent = this,
                                         .Layout = TopCenter().Pivot_TopLeft().Offset(-60, 10).Width(228),
                                         .Name = "backgroundGlow"},
                             .Material = args.Material,
                             .Sprites = sprites.MeterGlow()});
    }
    add("background", TopCenter().Offset(59, -11), sprites.Meter_Back());
    // ConcealX takes the share to hide, so the model's fraction is turned round: 0 hides 0.94, a
    // half hides 0.47 and 1 hides nothing.
    add("fill", TopCenter().Pivot_TopLeft().Offset(-31.5f, -10), sprites.Meter_Fill())
        ->ConcealX(EmptyConceal * (1 - model.ProgressPct()));
    add("cover", TopCenter(), sprites.Meter_Cover());
    add("item", TopCenter().Offset(args.Item_Offset), sprites.Meter_Item());

    // The count is written as the model holds it, without a cap at the target.
    Label::Create({.Control = {.Parent = this,
                               .Layout = TopCenter().Offset(56, -8).Width(140),
                               .Name = "progress",
                               .RotationZ = model.IsChallengeComplete() ? args.CompleteTilt : 0},
                   .Text = Format("{0}/{1}", model.Count, model.Target),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .Alignment = TextAlignment::TopCenter,
                   .CharacterSpacing = -2,
                   .Face = {0.8f},
                   .Outline = {VtxColors::StrokeBlack, 3}});
}

} // namespace Quandrel::Games::Vtx
