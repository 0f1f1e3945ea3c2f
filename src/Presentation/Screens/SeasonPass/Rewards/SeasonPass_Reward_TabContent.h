#pragma once

#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Screens/SeasonPass/SeasonPassRewardsModel.h"
#include "Presentation/Screens/SeasonPass/SectionArgs.h"

#include <cstddef>
#include <span>

namespace Quandrel::Games {
class QdScrollViewVertical;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

class RewardContent;
class SeasonPass_Reward_ScrolledContent;

/// The rewards tab: the premium and the free column, with their heads over a scrolling list of tiers.
class SeasonPass_Reward_TabContent final : public VtxControl, public ITabbedContent {
public:
    /// The columns; their heads come with `BuildHeads` and the list of tiers with `StartRebuild`, either of which may be
    /// frames later.
    static Ref<SeasonPass_Reward_TabContent> Create(const SectionArgs& args);

    /// Over the columns. Their sparkles turn from the moment that they are made.
    void BuildHeads(bool isVip);

    Ref<RewardContent> FirstPowerPack() const;

    /// Brings the list to the model: in place where it has the same tiers, otherwise made anew. The heads of the columns
    /// stay as they were built.
    void Update(const SeasonPassRewardsModel& model);

    /// The same over frames, for a tab that has no list yet: `StartRebuild` makes it with the rows of the first `rowCount`
    /// tiers, `BuildRows` those of more, and `FinishRebuild` the rest, after which the list scrolls and shows what is in view.
    void StartRebuild(const SeasonPassRewardsModel& model, std::size_t rowCount);
    void BuildRows(const SeasonPassRewardsModel& model, std::size_t rowCount);
    void FinishRebuild(const SeasonPassRewardsModel& model);
    void VipStatusPurchased(std::span<const SeasonTier> collectablePremiumRewardTiers);

    void JumpToCurrentTier();
    IPromise<> ScrollToCurrentTier();
    IPromise<> ScrollToFirstPowerPack();

    /// All the way from the current tier.
    IPromise<> ScrollToTier1();

private:
    void Create_ScrollView();
    SectionArgs ListArgs() const;
    IPromise<> GlideTo(float rowPosY);
    void EnableListContentThatsInView();

    Ref<QdMaterial> commonMat;
    Weak<SeasonPassPresenter> presenter;
    Ref<SeasonPass_Reward_ScrolledContent> scrolledContent;
    Ref<QdScrollViewVertical> scrollView;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
