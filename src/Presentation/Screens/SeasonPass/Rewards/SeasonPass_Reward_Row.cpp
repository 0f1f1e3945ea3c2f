/*
 * Builds one tier of the rewards list as two cells, choosing what a cell holds by the type of its
 * reward. Both cells come from `CreateCell`, and a tap on a reward reaches the presenter through a
 * callback that carries the tier and the kind. The row keeps the model it was built from, and the
 * list later asks `Shows` whether the row can stay or has to be made again.
 */
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_Row.h"

#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/Rewards/RewardContents.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"
#include "Quandrel.Core/Values/Overloaded.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

constexpr float CellSize = 180;

} // namespace

Ref<SeasonPass_Reward_Row> SeasonPass_Reward_Row::Create(const SectionArgs& args, const SeasonPassRewardRowModel& model) {
    auto row = Control::Create<SeasonPass_Reward_Row>(args.Control);
    row->SetHeight(CellSize);
    row->model = model;
    // Set before the cells are made, since `CreateCell` copies this member into their callbacks; a
    // later assignment would leave them asking for tier 0.
    row->tier = model.Tier;
    row->freeCell = row->CreateCell(args, model, SeasonRewardKind::Free);
    row->premiumCell = row->CreateCell(args, model, SeasonRewardKind::Premium);
    return row;
}

void SeasonPass_Reward_Row::PremiumNowCollectable() {
    premiumCell->MakeCollectable();
}

// The kept model stays as built even after `PremiumNowCollectable`, so comparing models isn't
// enough and the cells are asked as well.
bool SeasonPass_Reward_Row::Shows(const SeasonPassRewardRowModel& next) const {
    return next.Tier == model.Tier && next.IsLocked == model.IsLocked && next.Free == model.Free &&
           next.Premium == model.Premium && freeCell->IsAsBuilt() && premiumCell->IsAsBuilt();
}

void SeasonPass_Reward_Row::RestartGlows() {
    freeCell->RestartGlow();
    premiumCell->RestartGlow();
}

Ref<SeasonPass_Reward_Cell> SeasonPass_Reward_Row::CreateCell(const SectionArgs& args, const SeasonPassRewardRowModel& model,
                                                              SeasonRewardKind kind) {
    const bool isPremium = kind == SeasonRewardKind::Premium;
    const SeasonPassRewardRowModel::Reward& reward = isPremium ? model.Premium : model.Free;

    // With the pivot at the top left, the premium cell spans -206 to -26 from the centre and the
    // free one 0 to 180. Only a premium cell is given a way to ask for VIP.
    const RewardContent::CreateArgs cell{
        .Control = {.Parent = this,
                    .Layout = TopCenter().Pivot_TopLeft().Offset(isPremium ? -206 : 0, 0).Size(CellSize, CellSize),
                    .Name = std::string(EnumName(kind))},
        .ClaimRequested = isPremium ? Action(args.Presenter, &SeasonPassPresenter::GetVipRequested) : nullptr,
        .IsLocked = model.IsLocked,
        .Material = args.Material,
        .Status = reward.Status};

    // Makes a request of the presenter for this cell, passing on the reward source where there is one.
    const auto request = [&]<class... Source>(void (SeasonPassPresenter::*collect)(int, SeasonRewardKind, Source...)) {
        // `Source` is deduced from what the presenter's method takes after tier and kind, and may
        // be empty. Everything is captured by value and the presenter weakly, so the callback can
        // outlive this call without keeping the presenter alive.
        return [presenter = Weak(args.Presenter), collect, tier = tier, kind](Source... source) {
            std::invoke(collect, *presenter.Lock(), tier, kind, source...);
        };
    };

    // `std::visit` needs a lambda for each type the reward can hold, and the same return type from
    // all of them.
    const Overloaded createContent{
        [&](const Reward_Avatar& avatar) {
            return RewardContent::Create<RewardContent_Avatar>(cell, avatar,
                                                               request(&SeasonPassPresenter::CollectTierRewardRequested_Avatar));
        },
        [&](const Reward_Badge& badge) {
            return RewardContent::Create<RewardContent_Badge>(cell, badge,
                                                              request(&SeasonPassPresenter::CollectTierRewardRequested_Badge));
        },
        [&](const Reward_CcyHard& gems) {
            return RewardContent::Create<RewardContent_Currency>(
                cell, gems.Amount, request(&SeasonPassPresenter::CollectTierRewardRequested_CurrencyHard));
        },
        [&](const Reward_CcySoft& coins) {
            // Both currencies share one content type; the two calls differ in the amount and in
            // the presenter's method.
            return RewardContent::Create<RewardContent_Currency>(
                cell, coins.Amount, request(&SeasonPassPresenter::CollectTierRewardRequested_CurrencySoft));
        },
        [&](const Reward_PowerPack& pack) {
            return RewardContent::Create<RewardContent_PowerPack>(
                cell, pack, kind, request(&SeasonPassPresenter::CollectTierRewardRequested_PowerPack));
        },
    };
    return std::visit(createContent, reward.Item);
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
