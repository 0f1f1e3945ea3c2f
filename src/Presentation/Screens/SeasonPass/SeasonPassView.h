#pragma once

#include "Core/Currency.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/SeasonPass/ChallengeRewardCollectedModel.h"
#include "Presentation/Screens/SeasonPass/RewardSources.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

#include <cstdint>
#include <optional>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class CurrencyTray;
class StandardCurrencyRewarder;
class TabbedPanel;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

class AvatarRewarder;
class FirstPowerPackHighlightTask;
class ProgressBar;
class SeasonPassPresenter;
class SeasonPass_Challenge_Daily_TabContent;
class SeasonPass_Challenge_TabContent;
class SeasonPass_Reward_TabContent;
class SeasonPass_TabHeader;
class TokenRewarder;

/// The season's header over three tabs, and the overlays that play what is collected. It is locked while one of them plays.
class SeasonPassView final : public ViewOf<SeasonPassModel, SeasonPassPresenter> {
public:
    void UpdateHardCcy(int newBalance);
    void UpdateSoftCcy(int newBalance);
    Ref<Control> HardCcyTraySurfaceable() const;

    IPromise<> SeasonPassRewardCollected_Avatar(AvatarId avatarId, Ref<ISeasonPassAvatarRewardSource> source);
    void SeasonPassRewardCollected_CcyHard(UpdatedField<int> balance, const Ref<ISeasonPassCurrencyRewardSource>& source);
    void SeasonPassRewardCollected_CcySoft(UpdatedField<int> balance, const Ref<ISeasonPassCurrencyRewardSource>& source);
    void UpdateRewards(const SeasonPassRewardsModel& rewards);

    void DailyChallengeRewardCollected(const ChallengeRewardCollectedModel& collected);
    void SeasonChallengeRewardCollected(const ChallengeRewardCollectedModel& collected);
    IPromise<> ChallengeUnlocked(int index, ChallengePanelModel panelModel, bool highlight);

    /// Cancelled unless the player agrees.
    Task<> PromptToSkipRewards();

private:
    /// A part a frame: the header, the tabs, the page that it opens on, the tiers a few rows at a time, the rest of the list,
    /// and the footer with the overlays.
    Task<> BuildOverFrames() override;
    void BuildHeader();
    void BuildTrays();
    void BuildTabs();
    void OpenOnTab();
    /// The challenge page that the view opens on, if it opens on one.
    Ref<SeasonPass_Challenge_TabContent> OpeningChallengePage() const;
    void BuildOverlays();

    Task<> OnOpen(bool animate) override;
    IPromise<> Show();
    /// Once the view has settled, the challenge pages out of sight a part a frame, and then the meshes of all that is out of
    /// sight a few a frame, so that a turn to a page shows it rather than making and filling all of it.
    IPromise<> ReadyChallengePages();
    bool BuildChallengePagePart();
    /// The texts of the VIP offer that a tap here can open, a few words a frame, in the frames before the challenge pages are
    /// readied and after they are, so that the tap's frame and the offer's next ones find them shaped.
    IPromise<> ShapeVipOfferAhead();
    IPromise<> NextFrameBesidePages();

    bool IsOnRewardsTab() const;
    void OnTabChanged();
    /// The list out of sight is remade some frames after the tap that changed it, rather than beside all that the tap
    /// starts, or as soon as the player turns to it.
    IPromise<> UpdateHiddenRewards();
    void UpdatePendingRewards();
    void OnCurrentTierRequested();

    IPromise<> PlayCurrency(CurrencyType type, UpdatedField<int> balance, Ref<ISeasonPassCurrencyRewardSource> source);
    IPromise<> PlayChallenge(Ref<SeasonPass_TabHeader> header, Ref<SeasonPass_Challenge_TabContent> content,
                             ChallengeRewardCollectedModel collected);

    Ref<QdMaterial> commonMat;
    Ref<ProgressBar> progressBar;
    Ref<CurrencyTray> hardCcyTray;
    Ref<CurrencyTray> softCcyTray;

    Ref<Image> tabExtender;
    Ref<TabbedPanel> tabbedPanel;
    Ref<SeasonPass_TabHeader> rewardTabHeader;
    Ref<SeasonPass_TabHeader> challengeDailyTabHeader;
    Ref<SeasonPass_TabHeader> challengeSeasonTabHeader;
    Ref<SeasonPass_Reward_TabContent> rewardContent;
    Ref<SeasonPass_Challenge_Daily_TabContent> challengeDailyContent;
    Ref<SeasonPass_Challenge_TabContent> challengeSeasonContent;

    Ref<AvatarRewarder> avatarRewarder;
    Ref<StandardCurrencyRewarder> ccyRewarder;
    Ref<TokenRewarder> tokenRewarder;
    Ref<FirstPowerPackHighlightTask> firstPowerPackHighlightTask; ///< Only for a new player.
    std::optional<SeasonPassRewardsModel> pendingRewards;
    Held<IPromise<>> pagesReadied{this};
    std::int64_t pagesReadiedFrom = 0; ///< The frame in which the readying of the pages begins.
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
