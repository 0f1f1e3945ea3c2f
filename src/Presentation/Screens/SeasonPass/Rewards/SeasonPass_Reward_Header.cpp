/*
 * Builds the head of the premium column in one of two forms, chosen once by IsVip: a sparkling VIP
 * mark, or a tappable offer whose parts keep moving. Both hang from the same background, and their
 * sparkles come from one helper. Nothing here switches between the forms later, so a change of VIP
 * status calls for a new header.
 */
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_Header.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

// Takes the spots by value because it overwrites the alpha of each; callers give just a position
// and a size. Positions count from the top centre of the parent.
void AddSparkles(const Ref<Control>& parent, const Ref<QdMaterial>& material, std::vector<SparkleSpot> spots) {
    for (SparkleSpot& spot : spots) {
        spot.Alpha = 0.8f;
    }
    ScatterSparkles({.Parent = parent,
                     .Anchor = Pivot::TopCenter.Point,
                     .Spots = spots,
                     .Sprite = Atlas.Sparkle(),
                     .Texture = material->MainTexture()});
}

} // namespace

Ref<SeasonPass_Reward_Header> SeasonPass_Reward_Header::Create(const CreateArgs& args) {
    auto header = Control::Create<SeasonPass_Reward_Header>(args.Control);
    header->Build(args);
    return header;
}

void SeasonPass_Reward_Header::Build(const CreateArgs& args) {
    // Made before the background, so it precedes it among the header's children.
    Image::Create({.Control = {.Parent = this, .Layout = StretchTop(), .Name = "extender"},
                   .Material = args.Material,
                   .Sprite = Atlas.Content_Header_Extender_On()});
    const auto background = Image::Create({.Control = {.Parent = this, .Layout = TopRight(), .Name = "background"},
                                           .Material = args.Material,
                                           .Sprite = Atlas.Content_Header_Left()});

    if (args.IsVip) {
        BuildVipMark(background, args.Material);
    } else {
        BuildOffer(background, args);
    }
}

void SeasonPass_Reward_Header::BuildVipMark(const Ref<Control>& parent, const Ref<QdMaterial>& material) {
    const auto vip = Image::Create({.Control = {.Parent = parent, .Layout = MiddleCenter(), .Name = "vip"},
                                    .Material = material,
                                    .Sprite = Atlas.Content_Header_VIP()});
    // The sparkles belong to the mark, so their positions hold wherever the mark is placed.
    AddSparkles(vip, material, {{{-89, -34}, 0.7f}, {{19, -18}, 0.7f}, {{44, -20}, 0.8f}, {{79, -14}, 0.7f}, {{89, -45}, 0.8f}});
}

// The wing is the root of the offer and the one part with a tap handler. The pink button and the
// VIP mark are its children, so they can move on their own while the wing stays still.
void SeasonPass_Reward_Header::BuildOffer(const Ref<Control>& parent, const CreateArgs& args) {
    const auto nonVip = Image::Create({.Control = {.Parent = parent, .Layout = MiddleCenter().Offset(0, -2), .Name = "nonVip"},
                                       .Interactable = true,
                                       .Material = args.Material,
                                       .Sprite = Atlas.VIPbutton_Wing()});
    const auto pink = Image::Create({.Control = {.Parent = nonVip, .Layout = MiddleCenter().Offset(0, -13.5f), .Name = "pink"},
                                     .Interactable = true,
                                     .Material = args.Material,
                                     .Sprite = Atlas.VIPbutton_Pink()});

    Label::Create({.Control = {.Parent = pink,
                               .Layout = TopCenter().Offset(0, Select(-8.0f, {.jp = -11, .ko = -12})).Width(94),
                               .Name = "activate"},
                   .Text = Texts().Get("general.actions.activate"),
                   .QdStyle = VtxLabelStyles::HeadingXXL(),
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .VerticalAlignment = VerticalTextAlignment::Baseline,
                   .WordSpacing = -1});

    const auto vip =
        Image::Create({.Control = {.Parent = nonVip, .Layout = MiddleCenter().Offset(0, 14), .Name = "vip", .ScaleF = 0.57f},
                       .Interactable = true,
                       .Material = args.Material,
                       .Sprite = Atlas.Content_Header_VIP()});

    // Sparkles are attached to the part they decorate: those on the pink button and the mark move
    // along with it, while the one on the wing stays put.
    AddSparkles(pink, args.Material, {{{-50, -4}, 1}, {{50, -27.5f}, 0.7f}});
    AddSparkles(vip, args.Material, {{{19.5f, -14.5f}, 1.3f}, {{44, -21}, 1}});
    AddSparkles(nonVip, args.Material, {{{72, -4}, 0.8f}});

    // Started and left running. It never finishes, so waiting for it would keep the tap handler
    // below from being added.
    KeepBeckoning(vip, pink);
    nonVip->Tapped().Add(this, args.GetVipStatusRequested);
}

// The controls are passed by value because the coroutine outlives BuildOffer: it keeps its own
// references, where reference parameters could be left dangling.
IPromise<> SeasonPass_Reward_Header::KeepBeckoning(Ref<Control> mark, Ref<Control> button) {
    for (;;) {
        // Swells the mark by a tenth, from the 0.57 it was built with to 0.627, so a new ScaleF
        // there needs a new target here.
        mark->ScaleTo(0.35f, 0.627f, {.Delay = 2, .Easing = Ease::InOutQuad, .Looper = BackAndForth(2)});
        // Only this movement is awaited. The mark's has the same delay, duration and looper, so
        // the two stay in step; change the timings together. MoveBy is relative, so a looper that
        // left the button away from its start would make it drift further each round.
        co_await button->MoveBy(0.35f, {.y = -2}, {.Delay = 2, .Easing = Ease::InOutQuad, .Looper = BackAndForth(2)});
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
