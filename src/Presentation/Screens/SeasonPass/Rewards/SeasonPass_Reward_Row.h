#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/SeasonPass/SeasonPassRewardsModel.h"
#include "Presentation/Screens/SeasonPass/SectionArgs.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

class RewardContent;

using SeasonPass_Reward_Cell = RewardContent;

/// One tier: the premium reward on the left, the free one on the right.
class SeasonPass_Reward_Row final : public VtxControl {
public:
    static Ref<SeasonPass_Reward_Row> Create(const SectionArgs& args, const SeasonPassRewardRowModel& model);

    int Tier() const { return tier; }
    const Ref<SeasonPass_Reward_Cell>& FreeCell() const { return freeCell; }

    void PremiumNowCollectable();

    /// Whether it looks as a row built from this model would: the same tier, lock and rewards, and neither cell changed
    /// since.
    bool Shows(const SeasonPassRewardRowModel& next) const;

    /// Turns the cells' glows from the start again, in step with those of rows just built.
    void RestartGlows();

private:
    Ref<SeasonPass_Reward_Cell> CreateCell(const SectionArgs& args, const SeasonPassRewardRowModel& model, SeasonRewardKind kind);

    SeasonPassRewardRowModel model; ///< As built.
    int tier = 0;
    Ref<SeasonPass_Reward_Cell> freeCell;
    Ref<SeasonPass_Reward_Cell> premiumCell;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
