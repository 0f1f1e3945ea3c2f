/*
 * Builds the picture at the top end of the road in two variants, which share the gradient
 * background and differ in what lies on it. The locked variant starts its attention loop while it
 * is being created, so nothing has to be called afterwards. The unlocked one keeps its bat image
 * as a member, so that a caller can pulse it through AnimateBat once Create has returned.
 */
#include "Presentation/Screens/RoadToGlory/FinalRewards.h"

#include "Presentation/Atlases/RoadToGlory.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/RoadToGlory/RoadDecor.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

namespace {

const auto& Atlas = Atlases::RoadToGlory::Instance;

Ref<Panel> CreateBackground(const Ref<Control>& parent, const RoadToGloryModel::FinalRewardModel& model) {
    return Panel::Create({.Control = {.Parent = parent, .Layout = Fill(), .Name = "background"},
                          .Material = CreateBackgroundMaterial(parent, model.BackgroundColor1, model.BackgroundColor2, 0.1f)});
}

// Measures y upwards from the parent's bottom edge to the centre of the control, so that scaling
// or turning it leaves its centre in place.
Layout CenteredAt(float y) {
    return BottomCenter().Pivot_MiddleCenter().Offset(0, y);
}

} // namespace

Ref<FinalRewardLocked> FinalRewardLocked::Create(const FinalRewardArgs& args, const RoadToGloryModel::FinalRewardModel& model) {
    auto reward = Control::Create<FinalRewardLocked>(args.Control);
    const auto background = CreateBackground(reward, model);
    reward->DrawAttentionTo(Image::Create({.Control = {.Parent = background, .Layout = CenteredAt(228), .Name = "image"},
                                           .Material = args.Material,
                                           .Sprite = Atlas.Road_Icon_Legendary_OFF()}));
    CreateBodyText(background, BottomLeft().Offset(16, 30), Texts().Get(model.TextT9NId), VtxLabelStyles::HeadingXXLItalic());
    return reward;
}

// The first pulse starts at once, since the pause is 0, and each later one is delayed by 2. The
// loop has no exit, so code that awaits this promise does not get past it.
IPromise<> FinalRewardLocked::DrawAttentionTo(Ref<Control> bat) {
    // The pause is a tween's delay, because a wait would end for good when the reward scrolls out of sight.
    for (float pause = 0;; pause = 2) {
        co_await bat->ScaleTo(0.15f, 1.05f, {.Delay = pause, .Looper = BackAndForth(4)});
    }
}

Ref<FinalRewardUnlocked> FinalRewardUnlocked::Create(const FinalRewardArgs& args,
                                                     const RoadToGloryModel::FinalRewardModel& model) {
    auto reward = Control::Create<FinalRewardUnlocked>(args.Control);
    reward->Build(args.Material, model);
    return reward;
}

// Sets the image that AnimateBat scales, so it has to run before the reward is handed out.
void FinalRewardUnlocked::Build(const Ref<QdMaterial>& material, const RoadToGloryModel::FinalRewardModel& model) {
    const auto background = CreateBackground(this, model);
    const auto glow = Image::Create({.Control = {.Parent = background, .Layout = CenteredAt(242), .Name = "glow", .ScaleF = 4.5f},
                                     .Material = material,
                                     .Sprite = Atlas.Road_Current_Glow()});
    glow->RotateContinuously(-30);
    image = Image::Create({.Control = {.Parent = background, .Layout = CenteredAt(241), .Name = "image"},
                           .Material = material,
                           .Sprite = Atlas.Road_Icon_Legendary()});

    const auto halftone = Image::Create(
        {.Control = {.Parent = background, .Layout = BottomLeft().Pivot_TopLeft().Offset(-40, 91), .Name = "halftone"},
         .Material = material,
         .Sprite = Atlas.Road_Halftone_League_Title_All()});
    // Japanese and Korean get more room between the lines: 7 to -26 is a gap of 33, where the
    // default 2.5 to -20 is 22.5.
    CreateTwoLineTitle(halftone, Texts().Get(model.TextT9NId),
                       {.Offset = {125, Select(2.5f, {.jp = 7, .ko = 7})}, .MaxWidth = 290},
                       {.Offset = {120, Select(-20.0f, {.jp = -26, .ko = -26})}, .MaxWidth = 290});
}

IPromise<> FinalRewardUnlocked::AnimateBat() {
    return image->ScaleTo(0.2f, 1.15f, {.Looper = BackAndForth(2)});
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
