/*
 * Puts up the weekly title, three prize chests and, for a live competition, a timer, and runs the
 * bubble that a tap on a chest opens. Build describes each chest with a ChestSpec, and CreateChest
 * turns that into controls and a tap handler. The handlers share the infoPanel member, so one
 * bubble at most is open, whichever chest was tapped. ShowPrizeInfo puts a modal layer under the
 * tapped chest and its bubble; HidePrizeInfo fades both out and then undoes the rest.
 */
#include "Presentation/Screens/Leaderboards/InfoArea_Weekly.h"

#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Leaderboards/StarLeaguePrizeInfoPanel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

const auto& Atlas = Atlases::Leaderboards::Instance;

// Places a control by its centre, measured from the middle of its parent's top edge: {8, -59} is 8
// to the right and 59 down.
Layout CenteredAt(Engine::Vector2 offset) {
    return TopCenter().Pivot_MiddleCenter().Offset(offset.x, offset.y);
}

} // namespace

/// Where one chest, its label and its bubble stand.
struct InfoArea_Weekly::ChestSpec {
    // The tap handlers keep a copy of the spec long after Build has returned, and a copy holds
    // only the pointers. These strings must therefore outlive the control, as string literals do.
    const char* Name;
    Engine::Vector2 Offset;
    Engine::Vector2 Size;
    Engine::Vector2 ChestOffset;
    Engine::Vector2 InfoOffset;
    const char* LabelName;
    Engine::Vector2 LabelOffset;
    const char* LabelTextId;
    // Relative to the chest's info button, which the bubble's parent fills, and not to the chest
    // or the area.
    Layout Bubble;
    Anchor ConnectorAnchor;
    float ConnectX;
    bool ConnectFlop = false;
};

Ref<InfoArea_Weekly> InfoArea_Weekly::Create(const CreateArgs& args, const LeaderboardWeeklyModel& model) {
    auto area = Control::Create<InfoArea_Weekly>(args.Control);
    area->Build(args, model);
    return area;
}

void InfoArea_Weekly::Build(const CreateArgs& args, const LeaderboardWeeklyModel& model) {
    // Set first, because CreateChest and Create_Timer read it.
    commonMat = args.Material;
    SetSizeDelta({340, 115});

    Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(1, Select(-3.0f, {.jp = -6, .ko = -7.5f})), .Name = "title"},
         .Text = args.Title,
         .QdStyle = VtxLabelStyles::HeadingXLItalic(),
         .Color = VtxColors::TextWhite,
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .MaxWidth = 340,
         .Outline = {VtxColors::StrokeBlack, 1},
         .VerticalAlignment = VerticalTextAlignment::Baseline});

    // The centres at -98, 8 and 112 put wood on the left, gold in the middle and silver on the
    // right, whatever order they are made in.
    CreateChest({.Name = "gold",
                 .Offset = {8, -59},
                 .Size = {97, 87},
                 .ChestOffset = {-8, -38},
                 .InfoOffset = {-11.5f, -13},
                 .LabelName = "text_Gold",
                 .LabelOffset = {-8.3f, -74},
                 .LabelTextId = "screens.leaderboards.info.weekly.prize1",
                 .Bubble = BottomRight().Offset(62, 31),
                 .ConnectorAnchor = Anchor::BottomRight,
                 .ConnectX = -69},
                model.Prize_First);
    // Silver stands 104 further right than gold, so with gold's offset of 62 its bubble would
    // reach much further out on that side. It uses 2 instead, with its own connector position.
    CreateChest({.Name = "silver",
                 .Offset = {112, -58},
                 .Size = {90, 87},
                 .ChestOffset = {-7, -37.5f},
                 .InfoOffset = {-11.1f, -13},
                 .LabelName = "text_Silver",
                 .LabelOffset = {-6.95f, -74},
                 .LabelTextId = "screens.leaderboards.info.weekly.prize2",
                 .Bubble = BottomRight().Offset(2, 31),
                 .ConnectorAnchor = Anchor::BottomRight,
                 .ConnectX = -30,
                 .ConnectFlop = true},
                model.Prize_Second);
    CreateChest({.Name = "wood",
                 .Offset = {-98, -58},
                 .Size = {77, 80},
                 .ChestOffset = {-7.2f, -35.44f},
                 .InfoOffset = {-8.5f, -10.5f},
                 .LabelName = "text_Wood",
                 .LabelOffset = {-7.2f, -70.5f},
                 .LabelTextId = "screens.leaderboards.info.weekly.prize3",
                 .Bubble = BottomLeft().Offset(-7, 31),
                 .ConnectorAnchor = Anchor::BottomLeft,
                 .ConnectX = 19},
                model.Prize_Third);

    // Otherwise no timer is made and model.Timer is not read.
    if (model.IsLive) {
        Create_Timer(model.Timer);
    }
}

void InfoArea_Weekly::CreateChest(const ChestSpec& spec, const CompetitionPrizeModel& prize) {
    // Taken from the prize and not from the spec, so the glow, the full size and the yellow label
    // follow the tier even if a chest is given another prize.
    const bool isGold = prize.PrizeTier == StarLeaguePrizeTier::First;
    // The hotspot takes the taps for the whole chest, label and info button included, and its
    // scale applies to everything in it.
    const Ref<Control> group =
        Hotspot::Create({.Parent = this, .Layout = CenteredAt(spec.Offset), .Name = spec.Name, .ScaleF = 0.85f});
    group->SetSizeDelta(spec.Size);

    if (isGold) {
        Image::Create({.Control = {.Parent = group, .Layout = CenteredAt({-8, -40}), .Name = "glow"},
                       .Material = commonMat,
                       .Sprite = Atlas.Glow_Leaderboard()});
    }
    // The scales multiply: gold is drawn at 0.85, the others at 0.85 × 0.89, about 0.76.
    Image::Create(
        {.Control = {.Parent = group, .Layout = CenteredAt(spec.ChestOffset), .Name = "chest", .ScaleF = isGold ? 1 : 0.89f},
         .Material = commonMat,
         .Sprite = Atlas.GetPrizeChest(prize.PrizeTier)});
    const auto infoButton =
        Image::Create({.Control = {.Parent = group,
                                   .Layout = TopRight().Pivot_MiddleCenter().Offset(spec.InfoOffset.x, spec.InfoOffset.y),
                                   .Name = "infoButton"},
                       .Material = commonMat,
                       .Sprite = Atlas.Info_Gold()});
    Label::Create({.Control = {.Parent = group,
                               .Layout = TopCenter().Offset(spec.LabelOffset.x, spec.LabelOffset.y).Width(104),
                               .Name = spec.LabelName},
                   .Text = Texts().Format(spec.LabelTextId, prize.Thresholds.Min, prize.Thresholds.Max),
                   .QdStyle = VtxLabelStyles::HeadingXL(),
                   .Color = isGold ? VtxColors::TextYellow : VtxColors::TextWhite,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .LineSpacing = Select(0.0f, {.jp = -35, .ko = -35}),
                   .Outline = {VtxColors::StrokeBlack, 3},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});

    // The group is drawn small, which its bubble should not be.
    const Ref<Control> bubblePlace =
        ControlContainer::Create({.Parent = infoButton, .Layout = Fill(), .Name = "bubble", .ScaleF = 1.4f});
    // The spec and the prize are captured by value, because the references passed in need not live
    // until the tap.
    group->Tapped().Add(this, [this, spec, group, bubblePlace, prize] {
        // The panel stays set while it fades out, so a tap during the fade hides again instead of
        // opening a second bubble over the first.
        if (infoPanel) {
            HidePrizeInfo();
        } else {
            ShowPrizeInfo(spec, group, bubblePlace, prize);
        }
    });
}

void InfoArea_Weekly::Create_Timer(const TimerLargeModel& timer) {
    TimerLarge::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(187, 51).Size(166, 46)},
                        .ExpiredText = Texts().Get("general.timer.expired.endsSoon"),
                        .Material = commonMat,
                        .RunningText = Texts().Get("general.timer.running.ends"),
                        .Sprites = &Atlas},
                       timer);
}

// Expects that no bubble is open, since it overwrites infoPanel, modalLayer and restorer. The tap
// handler checks this before it calls.
void InfoArea_Weekly::ShowPrizeInfo(const ChestSpec& spec, const Ref<Control>& group, const Ref<Control>& target,
                                    const CompetitionPrizeModel& prize) {
    // The view covers the screen to its edges, and takes the layer with it when it goes.
    modalLayer = SimpleModalLayer::Create({.Parent = TryGetView(), .Enabled = false, .Layout = Fill()});
    // A tap beside the raised chest lands on the layer and closes the bubble, just as a second tap
    // on the chest does.
    modalLayer->Tapped().Add(this, [this] { HidePrizeInfo(); });

    infoPanel = StarLeaguePrizeInfoPanel::Create({.Control = {.Parent = target, .Layout = spec.Bubble},
                                                  .CommonMat = commonMat,
                                                  .ConnectFlop = spec.ConnectFlop,
                                                  .ConnectorAnchor = spec.ConnectorAnchor,
                                                  .ConnectPosX = spec.ConnectX},
                                                 prize);
    modalLayer->AnimateIn(0.1f, 0.7f);
    // The bubble sits inside the group, so raising the group above the layer brings the bubble
    // along. The restorer is kept for HidePrizeInfo, which puts the group back in its order.
    restorer = group->Surface(modalLayer->Owner());
    infoPanel->AnimateIn(0.1f);
}

IPromise<> InfoArea_Weekly::HidePrizeInfo() {
    // A second tap replaces the fade, so only the last call gets past it.
    infoPanel->AnimateOut(0.2f);
    // The members must stay set until this is over, as the lines below still use them.
    co_await modalLayer->AnimateOut(0.2f);

    restorer->RestoreSetting_OriginalSiblingIndex();
    // Each member is null before its object is disposed of, and there is no wait between the two,
    // so the next tap finds infoPanel null and opens a fresh bubble.
    std::exchange(infoPanel, nullptr)->Dispose();
    std::exchange(modalLayer, nullptr)->Dispose();
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
