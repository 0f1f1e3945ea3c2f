/*
 * Builds the ladder of tiers in stages and later patches it in place. `Create` fixes the height,
 * `BuildRows` appends rows, and `Finish` adds the final row, the lines, the hexagons and the
 * dividers. `Update` then swaps single controls while keeping their place among their siblings.
 * Creating a row also records the current tier's depth in `curTierRowPosY`, which the orange line
 * reads, so rows have to come before the lines. Rows start disabled and appear through
 * `OnlyShowIfIn`.
 */
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_ScrolledContent.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/Rewards/FinalRows.h"
#include "Presentation/Screens/SeasonPass/Rewards/RewardContent.h"
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_Row.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

constexpr float RowPitch = 210;
constexpr float FinalRowHeight = 270;
constexpr float RowOverhang = 35; ///< A row's divider hangs below it.

// Row 0 lies at 0 and row 3 at 630. Given the number of rows, it yields the depth just below the
// last tier, where the final row starts.
float DepthOfRow(std::size_t index) {
    return RowPitch * static_cast<float>(index);
}

/// A hexagon shows the tier, its lock and whether it is the current one; one with sparkles is made again with the list,
/// so that they start over in step with the glows.
bool HexagonShows(const SeasonPassRewardRowModel& shown, const SeasonPassRewardRowModel& next) {
    // The same condition under which `CreateHexagon` scatters sparkles; the two have to agree. A
    // hexagon that is about to gain sparkles is caught by the comparisons below, as its lock or
    // its maximum flag differs.
    const bool hasSparkles = shown.IsMaxTier && !shown.IsLocked;
    return !hasSparkles && shown.Tier == next.Tier && shown.IsLocked == next.IsLocked && shown.IsMaxTier == next.IsMaxTier &&
           shown.IsCurrentTier == next.IsCurrentTier;
}

/// Puts a new control where an old one is among its siblings, and so in the drawing order, and lets the old one go.
template <class T>
Ref<T> TakePlace(const Ref<Control>& old, Ref<T> next) {
    // The index is read while the old control still has its place.
    next->SetSiblingIndex(old->SiblingIndex());
    old->Dispose();
    return next;
}

} // namespace

Ref<SeasonPass_Reward_ScrolledContent> SeasonPass_Reward_ScrolledContent::Create(const SectionArgs& args,
                                                                                 const SeasonPassRewardsModel& model) {
    auto list = Control::Create<SeasonPass_Reward_ScrolledContent>(args.Control);
    // Taken from the model and not from the rows made so far, so the height is right before any
    // row exists: 30 tiers give 30 * 210 + 270 = 6570.
    list->SetHeight(DepthOfRow(model.Rows.size()) + FinalRowHeight);
    return list;
}

void SeasonPass_Reward_ScrolledContent::BuildRows(const SectionArgs& args, const SeasonPassRewardsModel& model,
                                                  std::size_t count) {
    // `count` is a total and not an increment: with 5 rows made, a count of 8 adds three, while a
    // count of 5 or less adds none. It is capped at the number of tiers. The new rungs have no
    // hexagon or divider until `Finish`.
    while (rungs.size() < std::min(count, model.Rows.size())) {
        rungs.push_back({.Row = CreateRow(args, model, rungs.size())});
    }
}

Ref<SeasonPass_Reward_Row> SeasonPass_Reward_ScrolledContent::CreateRow(const SectionArgs& args,
                                                                        const SeasonPassRewardsModel& model, std::size_t index) {
    const SeasonPassRewardRowModel& row = model.Rows[index];
    const float depth = DepthOfRow(index);
    const ControlArgs place{
        .Parent = this, .Enabled = false, .Layout = StretchTop().Rect(0, -depth), .Name = Format("tierRow_{0:00}", row.Tier)};
    // The position is recorded as a side effect of making the row; if no row has the model's tier,
    // it stays 0.
    if (row.Tier == model.Tier) {
        curTierRowPosY = depth;
    }
    return SeasonPass_Reward_Row::Create({place, args.Material, args.Presenter}, row);
}

void SeasonPass_Reward_ScrolledContent::Finish(const SectionArgs& args, const SeasonPassRewardsModel& model) {
    // Everything after this relies on the full set of rows: the final row and the white line are
    // placed by `rungs.size()`, and the orange line by the current tier's depth.
    BuildRows(args, model, model.Rows.size());
    finalRow = CreateFinalRow(args, model);
    BuildProgressLines(args.Material, model);

    for (std::size_t index = 0; index < rungs.size(); ++index) {
        const SeasonPassRewardRowModel& row = model.Rows[index];
        const float rowY = -DepthOfRow(index);

        rungs[index].Hexagon = CreateHexagon(args.Material, row, rowY);
        // Kept apart from the row's own model, because a hexagon can be replaced while its row
        // stays.
        rungs[index].HexagonModel = row;
        // A row is 180 tall, so its divider starts 18 below it; `RowOverhang` accounts for this
        // when the list decides what is in view.
        rungs[index].Divider = ImagePillarbox::Create(
            {.Control = {.Parent = this, .Layout = StretchTop().Rect(0, rowY - 198), .Name = Format("divider_{0:00}", row.Tier)},
             .Material = args.Material,
             .Sprites = Atlas.Divider()});
    }
}

bool SeasonPass_Reward_ScrolledContent::Update(const SectionArgs& args, const SeasonPassRewardsModel& model) {
    const auto tierOfRung = [](const Rung& rung) { return rung.Row->Tier(); };
    // Checked before anything is touched, so that the caller can build a new list after a false.
    // Lists of different length are unequal too: tiers 1 to 30 do not match 1 to 31.
    if (!finalRow || !std::ranges::equal(rungs, model.Rows, {}, tierOfRung, &SeasonPassRewardRowModel::Tier)) {
        return false;
    }

    // Found again in the loop, since the current tier may have moved to another row.
    curTierRowPosY = 0;
    for (std::size_t index = 0; index < rungs.size(); ++index) {
        Rung& rung = rungs[index];
        const SeasonPassRewardRowModel& row = model.Rows[index];

        if (rung.Row->Shows(row)) {
            rung.Row->RestartGlows();
            // A kept row doesn't pass through `CreateRow`, which would have recorded the position.
            curTierRowPosY = row.Tier == model.Tier ? DepthOfRow(index) : curTierRowPosY;
        } else {
            // The new row is disabled, so `OnlyShowIfIn` has to run after an update for it to
            // appear.
            rung.Row = TakePlace(rung.Row, CreateRow(args, model, index));
        }

        // Asked apart from the row, as `Shows` ignores which tier is current. When the current
        // tier moves from 4 to 5, the hexagon of tier 4 has to shrink even if its row is
        // unchanged.
        if (!HexagonShows(rung.HexagonModel, row)) {
            rung.Hexagon = TakePlace(rung.Hexagon, CreateHexagon(args.Material, row, -DepthOfRow(index)));
            rung.HexagonModel = row;
        }
    }

    // Each is a single control, and may turn or pulse.
    finalRow = TakePlace(finalRow, CreateFinalRow(args, model));
    // Null if the last tier had already been reached. The line is made after the loop because it
    // hangs from `curTierRowPosY`. The white line can stay, as its length depends only on the
    // number of rungs.
    DisposeIfNotNull(orangeLine);
    orangeLine = CreateProgressLine(model);
    if (orangeLine) {
        // Just after the white line in the drawing order, so it covers that line but not the
        // hexagons, which `Finish` makes after both.
        orangeLine->SetSiblingIndex(whiteLine->SiblingIndex() + 1);
    }
    return true;
}

Ref<Control> SeasonPass_Reward_ScrolledContent::CreateFinalRow(const SectionArgs& args, const SeasonPassRewardsModel& model) {
    const auto named = [&](std::string name) {
        const Layout layout = StretchTop().Rect(0, -DepthOfRow(rungs.size()), 0, 0);
        return SectionArgs{{.Parent = this, .Enabled = false, .Layout = layout, .Name = name}, args.Material, args.Presenter};
    };

    // A model without a season 1 row must have a bonus row, which is dereferenced below.
    if (const auto* season1 = model.Season1FinalRow()) {
        return SeasonPass_Reward_Row_Final_Season1::Create(named("tierRow_final_season1"), *season1);
    }
    return SeasonPass_Reward_Row_Final_Bonus::Create(named("tierRow_final_bonus"), *model.BonusFinalRow());
}

void SeasonPass_Reward_ScrolledContent::BuildProgressLines(const Ref<QdMaterial>& material, const SeasonPassRewardsModel& model) {
    // Ends where the final row begins: with 30 tiers it starts at 105 and is 6300 - 105 = 6195
    // long.
    whiteLine = Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -105), .Name = "whiteLine"},
                               .Material = material,
                               .Size = {{4, DepthOfRow(rungs.size()) - 105}},
                               .Sprite = Atlas.Row_Progress_Line()});
    orangeLine = CreateProgressLine(model);
}

Ref<Control> SeasonPass_Reward_ScrolledContent::CreateProgressLine(const SeasonPassRewardsModel& model) {
    // Needs at least one tier in the model. Callers have to expect null once the last tier is
    // reached.
    if (model.Tier >= model.Rows.back().Tier) {
        return nullptr;
    }

    // At full length the line runs from 123 to 274 below the current row's top, which is between
    // its hexagon, centred at 90, and the next, centred at 210 + 90 = 300. A progress of 0.4 gives
    // 60.4, rounded to 60.
    const auto length = static_cast<float>(RoundToInt(model.ProgressPct() * 151));
    return Panel::Create({.Control = {.Parent = this,
                                      .Layout = TopCenter().Offset(0, -curTierRowPosY - 123).Size(2, length),
                                      .Name = "orangeLine"},
                          .Color = QdColor::FromHex("EF9035")});
}

Ref<Control> SeasonPass_Reward_ScrolledContent::CreateHexagon(const Ref<QdMaterial>& material,
                                                              const SeasonPassRewardRowModel& row, float rowY) {
    // The lock is tested first, so a locked last tier looks like any other locked one.
    const auto [sprite, titleColor] = row.IsLocked    ? std::pair(Atlas.Row_Hexagon_Off(), VtxColors::TextDkGrey)
                                      : row.IsMaxTier ? std::pair(Atlas.Row_Hexagon_MaxTier(), VtxColors::TextPurple)
                                                      : std::pair(Atlas.Row_Hexagon_On(), VtxColors::TextMatteBlue);

    // The pivot is in the middle, so a hexagon scaled to 0.78 stays centred at 90, half the height
    // of the row.
    const auto hexagon = Image::Create({.Control = {.Parent = this,
                                                    .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, rowY - 90),
                                                    .Name = "hexagon",
                                                    .ScaleF = row.IsCurrentTier ? 1 : 0.78f},
                                        .Material = material,
                                        .Sprite = sprite});

    Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, 3).Size(52, 30), .Name = "title"},
                   .Text = Texts().Get("meta.tier"),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .Color = titleColor,
                   .FontSizeMax = 18});
    Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, -16).Width(43), .Name = "value"},
                   .Text = Text(row.Tier),
                   .QdStyle = VtxLabelStyles::DisplayLItalic(),
                   .Color = VtxColors::TextWhite,
                   .Face = {0.5f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {row.IsLocked ? QdColor::FromHex("818181") : VtxColors::StrokeBlack_40, 2}});

    if (row.IsMaxTier && !row.IsLocked) {
        ScatterSparkles({.Parent = hexagon,
                         .Spots = {{{20, 36}, 0.9f},
                                   {{28, 0}, 1},
                                   {{27, -26}, 1.1f},
                                   {{4, -24}, 0.7f},
                                   {{-23, -27}, 1.1f},
                                   {{-34, -5}, 0.9f},
                                   {{-24, 32}, 0.7f}},
                         .Sprite = Atlas.Sparkle(),
                         .Texture = material->MainTexture()});
    }
    return hexagon;
}

Ref<RewardContent> SeasonPass_Reward_ScrolledContent::FirstPowerPack() const {
    // Takes the free reward of the first tier without looking at its type; `at` throws if there
    // are no rows.
    return rungs.at(0).Row->FreeCell();
}

void SeasonPass_Reward_ScrolledContent::OnlyShowIfIn(float winStart, float winEnd) {
    const auto isInWindow = [&](const Control& row) {
        // Positions grow upwards, hence the minus. With the list scrolled by 500, the row at -420
        // has its top at -80 and ends at -80 + 180 + 35 = 135, so it is in a window from 0. The
        // row at -210 ends at -75 and is not.
        const float top = -(AnchoredPosY() + row.AnchoredPosY());
        return top < winEnd && winStart < top + row.Height() + RowOverhang;
    };

    // The row decides for its hexagon and divider too, which exist only after `Finish`.
    for (const Rung& rung : rungs) {
        const bool isShown = isInWindow(*rung.Row);
        rung.Row->SetEnabled(isShown);
        rung.Hexagon->SetEnabled(isShown);
        rung.Divider->SetEnabled(isShown);
    }
    finalRow->SetEnabled(isInWindow(*finalRow));
}

void SeasonPass_Reward_ScrolledContent::VipStatusPurchased(std::span<const SeasonTier> collectablePremiumRewardTiers) {
    for (const Rung& rung : rungs) {
        // Tiers that the list doesn't have are ignored, and one given twice is still marked once.
        if (std::ranges::count(collectablePremiumRewardTiers, rung.Row->Tier(), &SeasonTier::Number) > 0) {
            rung.Row->PremiumNowCollectable();
        }
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
