#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/SeasonPass/SeasonPassRewardsModel.h"
#include "Presentation/Screens/SeasonPass/SectionArgs.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

class RewardContent;
class SeasonPass_Reward_Row;

/// The ladder of tiers, joined by a line through their numbers. Only the rows in view are enabled.
class SeasonPass_Reward_ScrolledContent final : public VtxControl {
public:
    /// The list, as tall as all its tiers, still without them: `BuildRows` and then `Finish` make them, in one frame or over
    /// several.
    static Ref<SeasonPass_Reward_ScrolledContent> Create(const SectionArgs& args, const SeasonPassRewardsModel& model);

    /// The rows of the next tiers, until there are `count` of them.
    void BuildRows(const SectionArgs& args, const SeasonPassRewardsModel& model, std::size_t count);

    /// The rows that are still missing, the final row, the line through the tiers, and their numbers and dividers.
    void Finish(const SectionArgs& args, const SeasonPassRewardsModel& model);
    bool IsFinished() const { return finalRow != nullptr; }

    /// Brings a finished list to a later model of the same tiers, making again only the rows and numbers that look
    /// different, the final row and the progress line, each in its place; the others keep their controls, their glows
    /// turned from the start with the new ones. Returns false, having changed nothing, when the tiers are not the list's.
    bool Update(const SectionArgs& args, const SeasonPassRewardsModel& model);

    /// From the top of the list down to the current tier's row.
    float CurTierRowPosY() const { return curTierRowPosY; }
    Ref<RewardContent> FirstPowerPack() const;

    /// The window is measured downwards from the top of the scroll view. Only for a finished list.
    void OnlyShowIfIn(float winStart, float winEnd);

    void VipStatusPurchased(std::span<const SeasonTier> collectablePremiumRewardTiers);

private:
    struct Rung {
        Ref<SeasonPass_Reward_Row> Row;
        Ref<Control> Hexagon;
        Ref<Control> Divider;
        SeasonPassRewardRowModel HexagonModel; ///< What the hexagon was built from.
    };

    Ref<SeasonPass_Reward_Row> CreateRow(const SectionArgs& args, const SeasonPassRewardsModel& model, std::size_t index);
    Ref<Control> CreateFinalRow(const SectionArgs& args, const SeasonPassRewardsModel& model);
    void BuildProgressLines(const Ref<QdMaterial>& material, const SeasonPassRewardsModel& model);
    /// Along the current tier's part of the line, unless the last tier has been reached.
    Ref<Control> CreateProgressLine(const SeasonPassRewardsModel& model);
    Ref<Control> CreateHexagon(const Ref<QdMaterial>& material, const SeasonPassRewardRowModel& row, float rowY);

    std::vector<Rung> rungs;
    Ref<Control> finalRow;
    Ref<Control> whiteLine;
    Ref<Control> orangeLine;
    float curTierRowPosY = 0;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
