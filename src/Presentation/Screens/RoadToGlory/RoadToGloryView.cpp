/*
 * Builds the page of levels over several frames, opens it with a scroll to where the player
 * stands, and enables its lines and markers only while they are in sight. Each row made enters its
 * controls in `scrollingControls` with their extent on the page; the build uses that list to
 * prepare the first sight, and `OnScroll` to switch controls on and off. Heights count up from the
 * bottom of the page, whereas a normalised scroll position is 1 at the bottom and 0 at the top.
 * `Open` has to follow the build, which sets the level and the reward that it animates.
 */
#include "Presentation/Screens/RoadToGlory/RoadToGloryView.h"

#include "Presentation/Atlases/RoadToGlory.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/RoadToGlory/Arrow.h"
#include "Presentation/Screens/RoadToGlory/FinalRewards.h"
#include "Presentation/Screens/RoadToGlory/Header.h"
#include "Presentation/Screens/RoadToGlory/LeagueGroupSection.h"
#include "Presentation/Screens/RoadToGlory/LevelMarkers.h"
#include "Presentation/Screens/RoadToGlory/RoadDecor.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryPresenter.h"
#include "Presentation/Texts/T.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

namespace {

const auto& Atlas = Atlases::RoadToGlory::Instance;

constexpr float LineThickness = 8;
// Up to this level the page opens at its very bottom instead of around the current level.
constexpr int LastLevelSeenFromBottom = 7;
/// Where the page of a legend opens, at its top being 0.
constexpr float LegendStart = 0.15f;
/// A group far along has some 35 rows, each with its markers and their numbers: too many for the frame that makes them.
constexpr int RowsABuildFrame = 6;

// A strip over the full width of the page, its lower edge `posY` above the bottom of the page.
Layout Band(float posY, float height) {
    return StretchBottom().Rect(0, posY, 0, height).Pivot_BottomLeft();
}

/// Centres the plate of a reward's picture on the road.
Engine::Vector2 NudgeOf(RoadToGloryModel::RewardType type) {
    using enum RoadToGloryModel::RewardType;
    // Only markers of future levels are nudged, so a completed or current level may have a
    // `Missing` reward type. On a future level it throws and ends the build.
    switch (type) {
    case Character: return {0, 0};
    case Coins:
    case Credits: return {-0.7f, -1.5f};
    case Gems: return {-2.5f, -5};
    case PowerPack: return {0.5f, 5};
    default: throw std::out_of_range("A level has no kind of reward.");
    }
}

} // namespace

// The anchor is the corner where the row starts, so a row that runs left needs a negative x. In
// row 1, column 1 is at -90 from the right edge, which is 180 from the left in a container 270
// wide.
Layout RoadToGloryView::Row::At(Engine::Vector2 offset) const {
    return (RunsRight() ? BottomLeft() : BottomRight()).Pivot_MiddleCenter().Offset(offset.x, offset.y);
}

Task<> RoadToGloryView::BuildOverFrames() {
    // Comes first, as nearly everything made below draws with this material.
    commonMat = CreateMaterial(TextureLibrary().RoadToGlory(), ShaderStore::AlphaSelfIllum());

    // A few rows of levels a frame, then the rest, with the meshes of all that the page opens on. What moves on the page
    // starts in the last frame, so that it has moved as far when the page opens as it had when the page was made in one.
    // The header and the footer, which stand still, are made and made ready to draw beside the top group's last few rows.
    Create_ScrollView();
    const std::array groups{&model->Leagues_Junior, &model->Leagues_Pro, &model->Leagues_Golden};
    for (const Leagues* league : groups) {
        const Ref<Control> container = Create_LeagueGroupContent(*league);
        // The rows go evenly over the frames that `RowsABuildFrame` a frame would take; where they do not divide evenly, the
        // first frames, the first of which makes the group's section too, take a row fewer.
        const int rows = league->RowCount();
        // Rounds up: 35 rows give 40 / 6 = 6 frames, 6 rows give one, and a group without rows
        // gives none.
        const int frames = (rows + RowsABuildFrame - 1) / RowsABuildFrame;
        for (int frame = 0, index = 0; frame < frames; ++frame) {
            if (frame > 0) {
                co_await NextBuildFrame();
            }
            // `index` runs on from frame to frame and only `end` is worked out anew. With 35 rows
            // in 6 frames the ends are 5, 11, 17, 23, 29 and 35, so the first frame makes 5 rows
            // and the others 6. Multiplying before dividing makes the last end equal to `rows`, so
            // that no row is left out.
            for (const int end = (frame + 1) * rows / frames; index < end; ++index) {
                Create_Row({*league, container, index});
            }
        }
        if (league == groups.back()) {
            Create_Header();
            Create_NavFooter();
            PrepareChildrenToDraw(1);
        }
        // Also waits after the last group, so the final reward and the preparation to draw get a
        // frame without rows.
        co_await NextBuildFrame();
    }
    // Takes the list out of the member, so that the actions, and the references to controls they
    // hold, are let go once they have run.
    for (const Action& start : std::exchange(movements, {})) {
        start();
    }

    Create_FinalReward();
    // The control and its flag have to change together: `OnScroll` trusts the flag and skips a
    // control whose flag already matches. With all of them off, the first scroll switches on just
    // what is in sight.
    for (ScrollingControl& item : scrollingControls) {
        item.Control->Disable();
        item.IsEnabled = false;
    }

    // Can be worked out only now, as it rests on `currentLevelPos`, which `Create_Level` sets, and
    // on the height of the viewport.
    const float position = OpeningPositionNorm();
    std::vector<Engine::SceneObject*> opening;
    for (const ScrollingControl& item : scrollingControls) {
        if (IsInSight(item, position)) {
            opening.push_back(&item.Control->Owner());
        }
    }
    PrepareToDraw(opening);
}

void RoadToGloryView::Create_ScrollView() {
    // The page starts where the header ends, less 3 so that the two overlap. The header is shifted
    // by the top safe area margin, hence the same margin is taken off here.
    const float top = Atlas.Road_Header().Size().y - SafeAreaMarginTopScaled() - 3;
    // The margin counts towards the 48 kept free at the bottom: a margin of 34 leaves 14, and one
    // of 60 leaves 0 rather than a negative inset.
    const float bottom = std::max(0.0f, 48 - SafeAreaMarginBotScaled());
    contentBackground =
        Panel::Create({.Control = {.Parent = this, .Layout = Fill().Rect(0, top, 0, bottom), .Name = "contentBackground"},
                       .Color = Engine::Color::Black});

    scrollView = QdScrollViewVertical::Create({.Control = {.Parent = contentBackground, .Layout = Fill(), .Name = "scrollView"},
                                               .ContentHeight = model->ContentHeight()});
    scrollView->Scrolled().Add(this, {this, &RoadToGloryView::OnScroll});
}

Ref<Control> RoadToGloryView::Create_LeagueGroupContent(const Leagues& league) {
    const std::string name(EnumName(league.LeagueGroup));
    const Ref<Control>& page = scrollView->Content();

    LeagueGroupSection::Create(
        {.Control = {.Parent = page, .Layout = Band(league.SectionPosY, league.SectionHeight), .Name = name + "GroupSection"},
         .BackgroundColor = league.SectionColor,
         .BatSprite = Atlas.GetBatIcon(league.LeagueGroup),
         .BodyT9NId = T::screens_roadToGlory_section_body(league.LeagueGroup),
         .Material = commonMat,
         .TitleT9NId = T::screens_roadToGlory_section_title(league.LeagueGroup)});

    // The height of the last row as a share of the background, counted from its bottom: with a top
    // padding of 100 in a background of 1000 it is 0.9.
    const float lastRowY = 1 - league.PaddingTop / league.BackgroundHeight();
    const auto background =
        Panel::Create({.Control = {.Parent = page,
                                   .Layout = Band(league.BackgroundPosY(), league.BackgroundHeight()),
                                   .Name = name + "GroupBackground"},
                       .Material = CreateBackgroundMaterial(this, league.BackgroundColor1, league.BackgroundColor2, lastRowY)});
    // The lower edge of the container is the centre line of the first row and its upper edge that
    // of the last, so the markers of those rows reach beyond it by half their height.
    const auto container = ControlContainer::Create(
        {.Parent = background,
         .Layout = BottomCenter().Offset(0, league.PaddingBot).Size(RoadToGloryModel::Width, league.ContainerHeight()),
         .Name = name + "Leagues"});

    // The card, the background and the arrow are not entered in `scrollingControls`, so scrolling
    // never switches them off.
    Create_Arrow(league.SectionPosY + league.SectionHeight / 2, league.ArrowPos, league.ArrowScaleF);
    return container;
}

void RoadToGloryView::Create_Row(const Row& row) {
    const LeagueGroup group = row.League.LeagueGroup;
    const int first = row.Index * RoadToGloryModel::NumLevelsPerRow;
    const int remaining = static_cast<int>(row.League.Levels.size()) - first;
    const int count = std::min(remaining, RoadToGloryModel::NumLevelsPerRow);

    // Levels are left over for another row, so a line leads up to it. With 6 levels, row 0 has 6
    // left and shows 4, which gives a line; row 1 has 2 left and shows both, which gives none. A
    // row with such a line is therefore full, and its last marker stands on the container's edge,
    // where the line is anchored.
    if (remaining > count) {
        const Layout atRowEnd = (row.RunsRight() ? BottomRight() : BottomLeft()).Pivot_BottomCenter().Offset(0, row.Y());
        const auto line = Image::Create(
            {.Control = {.Parent = row.Container, .Layout = atRowEnd, .Name = FormatInvariant("vline{0:00}", row.Index)},
             .Material = commonMat,
             .Size = {{LineThickness, RoadToGloryModel::RowHeight}},
             .Sprite = Atlas.GetLineVertical(group)});
        // Extents are heights on the page, not in the container, hence `PageY` rather than `Y`.
        // This line rises from the centre of its row to that of the next.
        scrollingControls.push_back({line, row.PageY(), row.PageY() + RoadToGloryModel::RowHeight});
    }

    // A single level has no neighbour to be joined to.
    if (count > 1) {
        const float length = static_cast<float>(count - 1) * RoadToGloryModel::RowWidth;
        // `At` places the centre of a control, so the line is moved by half its length in the
        // direction of the row: 135 for four levels, or -135 in a row that runs left.
        const Layout alongRow = row.At({(row.RunsRight() ? length : -length) / 2, row.Y()});
        const auto line = Image::Create(
            {.Control = {.Parent = row.Container, .Layout = alongRow, .Name = FormatInvariant("hline{0:00}", row.Index)},
             .Material = commonMat,
             .Size = {{length, LineThickness}},
             .Sprite = Atlas.GetLineHorizontal(group)});
        scrollingControls.push_back({line, row.PageY() - LineThickness / 2, row.PageY() + LineThickness / 2});
    }

    for (int column = 0; column < count; ++column) {
        Create_Level(row, column, row.League.Levels[first + column]);
    }
}

void RoadToGloryView::Create_Level(const Row& row, int column, const RoadToGloryModel::Level& level) {
    const LeagueGroup group = row.League.LeagueGroup;
    Engine::Vector2 offset{RoadToGloryModel::RowWidth * static_cast<float>(row.RunsRight() ? column : -column), row.Y()};
    // Captures `offset` by reference and reads it when called, so a nudge made before the call
    // moves the marker too.
    const auto showing = [&](const Sprite& sprite) -> LevelMarkerArgs {
        return {.Control = {.Parent = row.Container, .Layout = row.At(offset)},
                .LevelNum = level.Number,
                .Material = commonMat,
                .Sprite = sprite};
    };

    Ref<Control> marker;
    // Completion is tested first: a level marked both completed and current shows as completed and
    // does not become `currentLevel`.
    if (level.IsCompleted) {
        marker = CompletedLevel::Create(showing(Atlas.GetRewardComplete(group)));
    } else if (level.IsCurrent) {
        // Kept for `ScrollTo`, which makes this marker pulse, and for the scroll positions that
        // are worked out from its height on the page.
        marker = currentLevel = CurrentLevel::Create(showing(Atlas.GetRewardCurrent(group)));
        currentLevelPos = row.PageY();
        const auto glow = Image::Create(
            {.Control =
                 {.Parent = row.Container, .Layout = row.At(offset), .Name = "currentLevelGlow", .ScaleF = 2, .SiblingIndex = 0},
             .Material = commonMat,
             .Sprite = Atlas.Road_Current_Glow()});
        // Held back until the rows of all groups are made. The action holds its own reference to
        // the glow, as the local one is gone by then.
        movements.emplace_back([glow] { glow->RotateContinuously(-30); });
    } else {
        // Has to precede `showing`, which reads `offset`. A league label below is placed from the
        // nudged offset as well, and so stays in line with the marker.
        offset += NudgeOf(level.RewardType);
        const auto future = FutureLevel::Create(showing(Atlas.GetReward(level.Reward)));
        if (level.ShouldPulse) {
            movements.emplace_back([future] { future->Wobble(); });
        }
        marker = future;
    }

    if (level.StartsNewLeague) {
        Create_LeagueLabel(row, offset, marker, *level.StartsNewLeague);
    }
    // `PageY` is the centre of the marker, so its extent is half its height either way: a marker
    // 60 high in a row at 500 spans 470 to 530.
    scrollingControls.push_back({marker, row.PageY() - marker->Height() / 2, row.PageY() + marker->Height() / 2});
}

void RoadToGloryView::Create_LeagueLabel(const Row& row, Engine::Vector2 markerOffset, const Ref<Control>& marker,
                                         int leagueNum) {
    const LeagueGroup group = row.League.LeagueGroup;
    const auto label = Label::Create(
        {.Control = {.Parent = row.Container, .Layout = row.At(markerOffset + Engine::Vector2(0, 29)), .Name = "league"},
         .Text = Texts().Format("meta.league_n", leagueNum),
         .QdStyle = VtxLabelStyles::TextSItalic(),
         .AutoSizing = false,
         .CharacterSpacing = -1,
         .Face = {2.8f},
         .Outline = {RoadToGloryModel::GetColor_LeagueStroke(group), 6}});

    const auto halftone = Image::Create(
        {.Control = {.Parent = label, .Layout = MiddleLeft().Pivot_MiddleRight().Offset(3, 0), .Name = "leagueHalftone"},
         .Material = commonMat,
         .Sprite = Atlas.GetLeagueHalftone(group)});
    halftone->Surface(marker->Owner());
    halftone->SetAsFirstSibling();
}

void RoadToGloryView::Create_Arrow(float cardCenterY, Engine::Vector2 offset, float scale) {
    // The lower right corner of the arrow is what gets placed, measured from the middle of the
    // page's width and from the centre of the card.
    const Layout layout = BottomCenter().Pivot_BottomRight().Offset(offset.x, cardCenterY + offset.y);
    Arrow::Create({.Control = {.Parent = scrollView->Content(), .Layout = layout, .ScaleF = scale}, .Material = commonMat});
}

void RoadToGloryView::Create_FinalReward() {
    const RoadToGloryModel::FinalRewardModel& reward = model->FinalReward;
    const FinalRewardArgs args{
        .Control = {.Parent = scrollView->Content(), .Layout = Band(reward.PosY, reward.Height), .Name = "FinalReward"},
        .Material = commonMat};
    // `ScrollToLegend` casts `finalReward` to the unlocked kind on the strength of this same flag,
    // so the two choices have to agree.
    if (model->IsLegend) {
        finalReward = FinalRewardUnlocked::Create(args, reward);
    } else {
        finalReward = FinalRewardLocked::Create(args, reward);
    }

    // This arrow is placed from the centre of the reward, 320 below it.
    Create_Arrow(reward.PosY + reward.Height / 2, {0, -320}, 1);
    scrollingControls.push_back({finalReward, reward.PosY, reward.PosY + reward.Height});
}

void RoadToGloryView::Create_Header() {
    const auto header =
        Header::Create({.Control = {.Parent = this, .Layout = StretchTop().Rect(0, SafeAreaMarginTopScaled()), .Name = "Header"},
                        .Material = commonMat},
                       *model);
    header->ScrollToCurrentLevelRequested().Add(this,
                                                [this] { scrollView->ScrollToNorm(GetScrollPosNorm(CurrentLevelScrollPos())); });
}

void RoadToGloryView::Create_NavFooter() {
    const auto footer =
        NavFooterLeft::Create({.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, -SafeAreaMarginBotScaled(), 0, 80)},
                               .LeftSprites = &Atlas,
                               .Material = commonMat});
    footer->BackRequested().Add(this, {presenter, &RoadToGloryPresenter::BackRequested});
}

IPromise<> RoadToGloryView::Open() {
    BackgroundAudioPlayer().Play_Main(1.5f);

    // A legend's page ends at the final reward, so this path needs neither `currentLevel` nor its
    // position.
    if (model->IsLegend) {
        return ScrollToLegend();
    }
    const auto [start, end] = OpeningScroll();
    return ScrollTo(start, end);
}

// Gives heights of the page for the bottom of the viewport, not normalised positions. They may lie
// beyond the ends of the page, as `GetScrollPosNorm` clamps them.
std::pair<float, float> RoadToGloryView::OpeningScroll() const {
    const auto toStartOf = [this](const Leagues& league) {
        // Starts with the group's background just above the viewport and its card at the upper
        // edge, then moves up until the view begins 115 below the card.
        return std::pair(league.BackgroundPosY() - ViewportHeight(), league.SectionPosY - 115);
    };
    if (model->CurLevelNum <= LastLevelSeenFromBottom) {
        // The one opening that scrolls downwards, from 300 up to the bottom of the page.
        return {300, 0};
    }
    if (model->IsJustInPro()) {
        return toStartOf(model->Leagues_Pro);
    }
    if (model->IsJustInGolden()) {
        return toStartOf(model->Leagues_Golden);
    }
    // Comes from 500 below and stops with the current level a third of the way up the viewport.
    return {CurrentLevelScrollPos() - 500, CurrentLevelScrollPos()};
}

float RoadToGloryView::OpeningPositionNorm() const {
    return model->IsLegend ? LegendStart : GetScrollPosNorm(OpeningScroll().first);
}

float RoadToGloryView::ViewportHeight() const {
    return scrollView->Transform().Size().y;
}

float RoadToGloryView::GetScrollPosNorm(float position) const {
    // The bottom of the viewport can travel only the content's height less its own. With content
    // of 2500 and a viewport of 500, a position of 500 gives 1 - 500 / 2000 = 0.75. Clamping keeps
    // targets near either end within the page. The content has to be taller than the viewport for
    // the division to make sense.
    return std::clamp(1 - position / (model->ContentHeight() - ViewportHeight()), 0.0f, 1.0f);
}

IPromise<> RoadToGloryView::ScrollTo(float start, float end) {
    // Jumps to the start at once, as the animated scroll begins only after its delay.
    scrollView->ScrollToNorm(GetScrollPosNorm(start));
    co_await scrollView->ScrollToNorm(0.6f, GetScrollPosNorm(start), GetScrollPosNorm(end),
                                      {.Delay = 0.5f, .Easing = Ease::InOutQuad});
    // Needs a level that is current and not completed, since only such a one sets `currentLevel`.
    // The pulse waits for the scroll to end.
    co_await currentLevel->ScaleTo(0.15f, 1.15f, {.Looper = BackAndForth(2)});
}

IPromise<> RoadToGloryView::ScrollToLegend() {
    scrollView->ScrollToNorm(LegendStart);
    // Goes up to 0, the top of the page, where the final reward is.
    co_await scrollView->ScrollToNorm(1, LegendStart, 0, {.Delay = 0.2f, .Easing = Ease::InOutQuad});
    co_await finalReward.As<FinalRewardUnlocked>()->AnimateBat();
}

// Positions below 0 are past the top and those above 1 past the bottom. In between, the colour
// behind the page stays as it was last set.
void RoadToGloryView::OnScroll(float positionNorm) {
    // What shows behind a page that is pulled past an end continues that end.
    if (positionNorm < 0) {
        contentBackground->SetColor(model->FinalReward.BackgroundColor2);
    } else if (positionNorm > 1) {
        contentBackground->SetColor(model->Leagues_Junior.SectionColor);
    }

    // Only those that come into sight or leave it are touched: the others' objects are far apart in memory.
    for (ScrollingControl& item : scrollingControls) {
        // The flag spares a call to the control when nothing has changed, so a scroll step costs
        // little more than a comparison for most of the list.
        if (const bool inSight = IsInSight(item, positionNorm); inSight != item.IsEnabled) {
            item.IsEnabled = inSight;
            item.Control->SetEnabled(inSight);
        }
    }
}

bool RoadToGloryView::IsInSight(const ScrollingControl& item, float positionNorm) const {
    // The inverse of `GetScrollPosNorm`: with content of 2500 and a viewport of 500, 0.75 gives a
    // bottom of 500 and so a top of 1000.
    const float bottom = (1 - positionNorm) * (model->ContentHeight() - ViewportHeight());
    const float top = bottom + ViewportHeight();
    // True for any overlap, so a control that is partly visible counts. One that only touches an
    // edge does not.
    return item.Bottom < top && item.Top > bottom;
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
