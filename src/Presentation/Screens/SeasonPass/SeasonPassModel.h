/*
 * Defines the data behind the season pass screen and the builder that fills it. `SeasonPassModel`
 * extends the progress bar's model, so it can be passed wherever just the bar's data is needed. It
 * is a snapshot: later changes to the profile don't reach it until a new one is built.
 */
#pragma once

#include "Presentation/Controls/Timers/TimerModels.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/ChallengePanelModel.h"
#include "Presentation/Models/ProfileTrayModel.h"
#include "Presentation/Screens/SeasonPass/SeasonPassRewardsModel.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

enum class SeasonPassTab { Rewards, DailyChallenges, SeasonChallenges };

/// What the progress bar in the header shows.
struct ProgressBarModel {
    bool IsMaxTier = false;
    bool IsSeasonComplete = false;
    int MaxTokens = 0;
    // Equal to `MaxTokens` when the builder finds the season complete.
    int Progress = 0;
    int Tier = 0;
};

using IProgressBarModel = ProgressBarModel;

struct SeasonPassChallengesModel_Daily {
    std::vector<ChallengePanelModel> Challenges;
    DateTime RefreshTime;

    // True for exactly six challenges; five or seven give false.
    bool HasExtraBonusChallenge() const { return Challenges.size() == 6; }
};

struct SeasonPassChallengesModel_Season {
    std::vector<ChallengePanelModel> Challenges;
    int SeasonNum = 0;
};

/// The season pass as it stands when the screen opens.
struct SeasonPassModel : ProgressBarModel {
    bool AnimateForVipPurchase = false;
    SeasonPassChallengesModel_Daily Challenges_Daily;
    SeasonPassChallengesModel_Season Challenges_Season;
    int HardCcyBalance = 0;
    // Set by the builder only when the screen opens on the rewards tab.
    bool HighlightFirstPowerPack = false;
    SeasonPassTab OpenOnTab = SeasonPassTab::Rewards;
    ProfileTrayModel ProfileTray;
    SeasonPassRewardsModel Rewards;
    int SeasonNum = 0;
    int SoftCcyBalance = 0;
    // Empty when the profile has no refresh time for the season.
    std::optional<SeasonTimerModel> Timer;

    // Changes the flag alone; `Progress` and `MaxTokens` keep the values they were built with.
    void UpdateSeasonStatus(bool isSeasonComplete) { IsSeasonComplete = isSeasonComplete; }

    int RewardsPendingCollectionCount() const { return Rewards.PendingCollectionCount(); }
    int ChallengesPendingCollectionCount() const;
    int SeasonChallengesPendingCollectionCount() const;
};

class SeasonPassModelBuilder final : public ModelBuilder {
public:
    /// The screen will scroll back to the first tier, past all that the pass has just opened.
    SeasonPassModelBuilder& AnimateForVipPurchase();

    // Leaves the builder unchanged, so it can be called again and then reads the profile anew.
    SeasonPassModel Build(SeasonPassTab openOnTab) const;

private:
    SeasonPassChallengesModel_Season BuildSeasonChallenges() const;
    std::optional<SeasonTimerModel> BuildTimer() const;

    bool animateForVipPurchase = false;
};

using ISeasonPassModelBuilder = SeasonPassModelBuilder;

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
