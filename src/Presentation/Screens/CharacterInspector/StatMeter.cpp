/*
 * Draws one statistic as an icon on a circle and a bar with overlapping fills, coloured by the
 * statistic's type. `Build` lays out the circle, the bar and the name, and calls `BuildBar` for
 * the fills and the percentage. `BuildBar` keeps the present and next fills, because
 * `AnimateUpgrade` later reads their widths. Building starts no animation by itself.
 */
#include "Presentation/Screens/CharacterInspector/StatMeter.h"

#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

namespace {

const auto& atlas = Atlases::CharacterInspector::Instance;

// The width of a fill whose value is 1. Fills start 2.5 in from the left of a bar 130 wide, so a
// full one ends at 126.5.
constexpr float FullWidth = 124;

// The colours of the three fills, and the sideways shift of the icon from the centre of its
// circle.
struct Look {
    Engine::Color Max;
    Engine::Color Next;
    Engine::Color Current;
    float IconX;
};

// The switch has no default: a type without a case gets the white look after it, with the icon
// unshifted.
Look LookOf(StatType type) {
    switch (type) {
    case StatType::Backspin: return {{0.2f, 0.439f, 0.537f}, {0.525f, 0.745f, 1}, {0.035f, 0.506f, 1}, 0};
    case StatType::Stamina: return {{0.263f, 0.416f, 0.361f}, {0.584f, 0.91f, 0.792f}, {0.004f, 0.651f, 0.498f}, -5};
    case StatType::SmashPower: return {{0.565f, 0.42f, 0.447f}, {1, 0.627f, 0.706f}, {1, 0.078f, 0.298f}, -4};
    case StatType::Tactics: return {{0.494f, 0.424f, 0.569f}, {0.82f, 0.655f, 1}, {0.596f, 0.235f, 1}, -2};
    case StatType::Topspin: return {{0.463f, 0.392f, 0.286f}, {1, 0.835f, 0.588f}, {1, 0.541f, 0.004f}, 0};
    }
    return {Engine::Color::White, Engine::Color::White, Engine::Color::White, 0};
}

} // namespace

Ref<StatMeter> StatMeter::Create(const CreateArgs& args, const StatMeterModel& model) {
    auto meter = Control::Create<StatMeter>(WithDefaultName(args.Control, model.Name));
    meter->Build(args.Material, model);
    return meter;
}

void StatMeter::Build(const Ref<QdMaterial>& material, const StatMeterModel& model) {
    SetSizeDelta({140, 37});

    const auto circle = Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "circle"},
                                       .Material = material,
                                       .Sprite = atlas.StatMeter_Circle()});
    Image::Create({.Control = {.Parent = circle, .Layout = MiddleCenter().Offset(LookOf(model.Type).IconX, 4), .Name = "icon"},
                   .Material = material,
                   .Sprite = atlas.GetStatMeterIcon(model.Type)});
    BuildBar(material, model);

    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(32, -10).Width(103), .Name = "name"},
                   .Text = Texts().Get(model.NameT9NId),
                   .QdStyle = VtxLabelStyles::HeadingL(),
                   .CharacterSpacing = -1.5f,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 4},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
    MakeInteractable();
}

void StatMeter::BuildBar(const Ref<QdMaterial>& material, const StatMeterModel& model) {
    const auto bar =
        Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(10, -20).Width(130), .Name = "meter"},
                             .Material = material,
                             .Sprites = atlas.StatMeter_Base()});
    // The width is the value's share of `FullWidth`, so 0.5 gives 62. The colour is part of the
    // material, which is why each fill gets one of its own, made from the shared texture.
    const auto createFill = [&](const char* name, float value, Engine::Color color) {
        return Image3Patch::Create(
            {.Control = {.Parent = bar, .Layout = TopLeft().Offset(2.5f, -2.5f).Width(value * FullWidth), .Name = name},
             .Material = CreateSilhouetteMaterial(this, material->MainTexture(), color),
             .Sprites = atlas.StatMeter_Fill()});
    };

    const Look look = LookOf(model.Type);
    // The fills share one parent and one left edge, so they overlap. They are made from the
    // furthest reach to the present value, so that the shorter ones are not hidden beneath the
    // longer.
    createFill("fillMax", model.MaxValNorm, look.Max.WithAlpha(0.5f));
    // Otherwise `fillNext` stays null, which `AnimateUpgrade` takes to mean that there is nothing
    // to animate.
    if (model.IsUpgradeAvailable) {
        fillNext = createFill("fillNext", model.NextValNorm, look.Next);
    }
    fillCurrent = createFill("fillCurrent", model.CurValNorm, look.Current);

    Label::Create({.Control = {.Parent = bar, .Layout = TopRight().Offset(-7, -5.5f), .Name = "percentage"},
                   .Text = Format("{0}%", model.Percentage),
                   .QdStyle = VtxLabelStyles::HeadingMItalic(),
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack_80, 4.3f},
                   .Style = FontStyleFlags::Bold,
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
}

void StatMeter::AnimateUpgrade() {
    // The null test must come first, as the widths are read through the pointer. Widths that
    // match, for instance when both values were capped at 1, leave no gain to show.
    if (fillNext && !RoughlyEquals(fillCurrent->Width(), fillNext->Width())) {
        // The fill was built at its final width, so that is read from the control as the end
        // point. With values of 0.5 and 0.75 it grows from 62 to 93, and then starts again.
        fillNext->Tween(0.8f, [this](float width) { fillNext->SetWidth(width); }, fillCurrent->Width(), fillNext->Width(),
                        {.Looper = Repeat(std::nullopt, 0.1f)});
    }
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
