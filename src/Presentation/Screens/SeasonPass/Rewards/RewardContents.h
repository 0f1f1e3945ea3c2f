/*
 * Declares the concrete reward cells, which fill in the hooks that the base class calls while it
 * builds a cell, swaps its picture or handles a tap on it. Each one keeps the reward it shows and
 * the callback to run when the player collects it.
 */
#pragma once

#include "Core/Currency.h"
#include "Presentation/Screens/SeasonPass/Rewards/RewardContent.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// A sticker on a burst.
class RewardContent_Avatar final : public RewardContent {
public:
    using Collect = Callback<void(const Ref<ISeasonPassAvatarRewardSource>&)>;

    // Constructing the object draws nothing. Go through RewardContent::Create, which runs Build
    // afterwards and so calls the hooks below.
    RewardContent_Avatar(const Reward_Avatar& avatar, Collect collectRequested);

private:
    Ref<Image> Create_Reward_Base() override;
    Ref<Image> Create_Reward_Collected() override;
    void Create_Title(const Ref<Control>& title) override;
    void OnCollectRewardRequested() override;

    Ref<Image> CreateBurst(std::string name, const Ref<QdMaterial>& material, float avatarX, float avatarScale);
    // Needs the finished label of the name, since the capsule is placed and ordered by it.
    void CreateVipCapsule(const Ref<Control>& title, const Ref<Label>& typeText);

    Reward_Avatar avatar;
    Collect collectRequested;
};

/// The medal for finishing a season.
class RewardContent_Badge final : public RewardContent {
public:
    RewardContent_Badge(const Reward_Badge& badge, Action collectRequested);

private:
    Ref<Image> Create_Reward_Base() override;
    Ref<Image> Create_Reward_Collected() override;
    void Create_Title(const Ref<Control>& title) override;
    // Doesn't fade the collect button first, as the avatar and currency kinds do; the button stays
    // until ShowCollected removes it.
    void OnCollectRewardRequested() override { collectRequested(); }

    Reward_Badge badge;
    Action collectRequested;
};

/// A heap of coins or gems.
class RewardContent_Currency final : public RewardContent, public ISeasonPassCurrencyRewardSource {
public:
    using Collect = Callback<void(const Ref<ISeasonPassCurrencyRewardSource>&)>;

    RewardContent_Currency(ICurrency ccyReward, Collect collectRequested);

    // Valid while the uncollected heap is showing, as it casts the current picture.
    Ref<ICurrencySource> Cluster() const override;

private:
    Ref<Image> Create_Reward_Base() override;
    Ref<Image> Create_Reward_Collected() override;
    void Create_Title(const Ref<Control>& title) override;
    void OnCollectRewardRequested() override;

    ICurrency ccyReward;
    Collect collectRequested;
};

/// A power pack, with the bonus that a win streak adds to it.
class RewardContent_PowerPack final : public RewardContent {
public:
    RewardContent_PowerPack(const Reward_PowerPack& pack, SeasonRewardKind kind, Action collectRequested);

private:
    Ref<Image> Create_Reward_Base() override;
    Ref<Image> Create_Reward_Collected() override;
    void Create_Title(const Ref<Control>& title) override;
    // Like the badge, it reports the tap without passing itself and without fading the button.
    void OnCollectRewardRequested() override { collectRequested(); }

    Reward_PowerPack pack;
    // Decides on which side of the cell the win streak badge sits.
    SeasonRewardKind kind;
    Action collectRequested;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
