#pragma once

#include "Application/UseCases/Challenges.h"
#include "Domain/History/UserHistory.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/SeasonPass/ChallengeRewardCollectedModel.h"
#include "Presentation/Screens/SeasonPass/RewardSources.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

class SeasonPassView;

/// Collects the season's rewards and challenges. A request locks the view until its animation, box or popup has ended.
class SeasonPassPresenter final : public Presenter<SeasonPassModel, SeasonPassView> {
public:
    void BackRequested();

    // The rewards tab
    void CollectBonusRewardRequested();
    void CollectTierRewardRequested_Avatar(int tier, SeasonRewardKind kind, const Ref<ISeasonPassAvatarRewardSource>& source);
    void CollectTierRewardRequested_Badge(int tier, SeasonRewardKind kind);
    void CollectTierRewardRequested_CurrencyHard(int tier, SeasonRewardKind kind,
                                                 const Ref<ISeasonPassCurrencyRewardSource>& source);
    void CollectTierRewardRequested_CurrencySoft(int tier, SeasonRewardKind kind,
                                                 const Ref<ISeasonPassCurrencyRewardSource>& source);
    void CollectTierRewardRequested_PowerPack(int tier, SeasonRewardKind kind);
    void GetVipRequested();
    /// Those of the VIP offer that Get VIP, or going back when the offer is due, opens: none for a VIP.
    std::vector<Label::CreateArgs> VipOfferTexts();
    void StartSeason2Requested();

    // The daily challenges; `index` is the panel's place in its tab.
    void CollectChallengeRewardRequested(int index, const std::string& challengeId);
    void UnlockChallengeRequested(int index, const std::string& challengeId);

    // The season's challenges
    void CollectRewardRequested(int index, const std::string& challengeId);

private:
    using ChallengeReceiver = void (SeasonPassView::*)(const ChallengeRewardCollectedModel&);

    void OnBind() override;

    void OfferVip(VipConversionType type, Callback<void(const PopupResult&)> onClose);
    Task<> ConfirmSeason2();
    void StartSeason2();

    /// Says so, when there is nothing left to earn.
    bool RefuseIfSeasonComplete();
    void ShowChallengeCollected(const UserCollectsChallengeRewardSummary& summary, int index, ChallengeReceiver receiver);

    bool hasShownVipConversion = false;
};

using ISeasonPassPresenter = SeasonPassPresenter;
using ISeasonPassChallengesPresenter = SeasonPassPresenter;
using ISeasonPassRewardsPresenter = SeasonPassPresenter;
using ISeasonPassSeasonChallengesPresenter = SeasonPassPresenter;

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
