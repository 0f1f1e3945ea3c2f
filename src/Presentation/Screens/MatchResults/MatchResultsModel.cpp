/*
 * Turns the players, statistics and summary of a finished match into the values that its results
 * screen shows. Wins and losses share one common step for the players, star points and win streak;
 * a win then adds rewards and tokens. Rewards hold states from before and after the match, so that
 * the change between them can be shown. Star points start out knowing only whether they are
 * possible, and are settled later by an update or a failure.
 */
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"

#include "Application/Config/VtxConfig.h"
#include "Application/UseCases/Summaries/MatchCompletedSummaries.h"
#include "Game/Controllers/MatchStats.h"
#include "Game/Player.h"
#include "Presentation/Models/Map.h"
#include "Presentation/Models/WinStreakHelper.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Values/Overloaded.h"

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

MatchResultsModel::Player Build_Player(const Game::Player& player, const Game::MatchStatsPlayer& stats) {
    // Despite its name Percentage gives a fraction here, as the factors of 100 below show. A ratio
    // of 0.456 gives 46 for Perfects, while PerfectsPct keeps 0.456 unrounded.
    const float perfects = stats.NumPerfectShotsRatio().Percentage();

    return {.AvatarId = player.AvatarId,
            .CharacterId = player.Character.Id,
            .Name = player.Name,
            .PlayerNum = player.Number,
            .PointsScored = stats.PointsScored,
            .PowerLevel = player.PowerLevel(),
            .SkinId = player.SkinId,
            .Stats = {.Boosts_Executed = stats.NumBoostsExecuted,
                      .BoostWinners_Count = stats.NumBoostWinners,
                      .Errors = stats.NumErrors(),
                      .Health = RoundToInt(stats.HealthFullShotsRatio().Percentage() * 100),
                      .Perfects = RoundToInt(perfects * 100),
                      .PerfectsPct = perfects,
                      .Smashes_Available = stats.NumSmashesAvailable,
                      .SmashWinners_Count = stats.NumSmashWinners}};
}

ILevelUpRewardModel Build_LevelUpReward(const IUserLevelsUpRewardSummary& reward) {
    using Model = ILevelUpRewardModel;
    // There is no catch-all, so a new kind of reward needs a case of its own here. Each lambda
    // states its return type because std::visit needs the same one from all of them. The power
    // pack's summary is passed on as it is, since it converts to the model directly.
    return std::visit(
        Overloaded{
            [](const UserLevelsUpRewardSummary_Char& won) -> Model { return CharacterLevelUpRewardModel{won.Character.Id}; },
            [](const UserLevelsUpRewardSummary_FirmCcy& won) -> Model { return CreditsLevelUpRewardModel{won.Delta.Amount}; },
            [](const UserLevelsUpRewardSummary_HardCcy& won) -> Model { return GemsLevelUpRewardModel{won.Delta.Amount}; },
            [](const UserLevelsUpRewardSummary_PowerPack& won) -> Model { return won; },
            [](const UserLevelsUpRewardSummary_SoftCcy& won) -> Model { return CoinsLevelUpRewardModel{won.Delta.Amount}; }},
        reward);
}

// The trophy count must be from the same moment as the rank, or the progress is measured against
// the wrong one.
RankModel Build_Rank(const Rank& rank, int trophyCount) {
    return {.IsMaxRank = rank.IsMaxRank,
            .Max = rank.TrophyLength(),
            .Number = rank.Number,
            .Progress = rank.GetProgress(trophyCount)};
}

std::optional<UnlockedLeague> Map_UnlockedLeague(const MatchCompletedRewardsSummary& summary) {
    // Checked before the milestone, so a match that updates both reports Legend, whatever the new
    // milestone is.
    if (summary.LegendStatus.HasUpdated()) {
        return UnlockedLeague::Legend;
    }
    if (summary.Milestone.NotUpdated()) {
        return std::nullopt;
    }

    switch (summary.Milestone.NewValue) {
    case Milestone::Legend: return UnlockedLeague::Legend;
    case Milestone::Golden: return UnlockedLeague::Golden;
    case Milestone::Pros: return UnlockedLeague::Pros;
    // Reaching Juniors counts as no unlocked league. It is listed, without a default case, so that
    // compilers can warn when a new milestone is not handled.
    case Milestone::Juniors: break;
    }
    return std::nullopt;
}

} // namespace

void StarPointsModel::Update(int p1StarPoints, int p2StarPoints) {
    p1 = p1StarPoints;
    p2 = p2StarPoints;
    // Set on success and on failure alike, so it tells only that an answer has come; hasFailed
    // tells which.
    updated = true;
}

// Settles the star points without touching p1 and p2, and withdraws the possibility of them that
// the model was created with.
void StarPointsModel::UpdateFailed() {
    hasFailed = true;
    isPossible = false;
    updated = true;
}

RewardsModel MatchResultsRewardsModelBuilder::Build(const MatchCompletedRewardsSummary& summary) {
    // Currencies carry only their amounts from before the match. Level and Rank are pairs of
    // before and after, where the level goes with the user's trophy count and the rank with the
    // character's; mixing the two would give wrong progress. No level-up reward stays empty, but
    // no rank-up reward becomes 0, so readers cannot tell it from a reward of 0.
    return {.InitialFirmCcy = summary.FirmCcy.OldValue.Amount,
            .InitialHardCcy = summary.HardCcy.OldValue.Amount,
            .InitialSoftCcy = summary.SoftCcy.OldValue.Amount,
            .Level = {Map::LevelMeterModel(summary.Level.OldValue, summary.UserTrophyCount.OldValue),
                      Map::LevelMeterModel(summary.Level.NewValue, summary.UserTrophyCount.NewValue)},
            .LevelUpReward = summary.LevelUpReward.transform(Build_LevelUpReward),
            .Rank = {Build_Rank(summary.CharRank.OldValue, summary.CharTrophyCount.OldValue),
                     Build_Rank(summary.CharRank.NewValue, summary.CharTrophyCount.NewValue)},
            .RankUpReward = summary.RankUpReward ? summary.RankUpReward->Delta.Amount : 0,
            .TrophyReward = summary.TrophyReward,
            .UnlockedLeague = Map_UnlockedLeague(summary)};
}

MatchResultsModel MatchResultsModelBuilder::Build_ForLoss(const Game::Player& player1, const Game::Player& player2,
                                                          const Game::MatchStats& matchStats,
                                                          const UserLosesMatchSummary& summary) const {
    // Only the part of the summary that wins and losses share is read. Rewards and Tokens are not
    // set, so they keep the values that the model starts with.
    return Build_Common(player1, player2, matchStats, summary);
}

MatchResultsModel MatchResultsModelBuilder::Build_ForWin(const Game::Player& player1, const Game::Player& player2,
                                                         const Game::MatchStats& matchStats,
                                                         const UserWinsMatchSummary& summary) const {
    // The common part comes first because it returns a whole new model; the win's own parts are
    // then filled in on top.
    MatchResultsModel model = Build_Common(player1, player2, matchStats, summary);
    model.Rewards = MatchResultsRewardsModelBuilder::Build(summary);
    model.Tokens = {.DoublersAvailable = summary.TokenDoublersAvailable,
                    .DoublersUsed = summary.TokenDoublersUsed,
                    .HasPendingSeasonRewards = summary.HasPendingSeasonRewards,
                    .SeasonRewardProgress = summary.SeasonRewardProgress,
                    .TokenDoublerPassActive = summary.TokenDoublerPassActive,
                    .TokensAvailable = summary.TokensAvailable,
                    .TokensCount = summary.TokenCount};
    return model;
}

// The players must come in the order of the statistics, player1 with matchStats.Player1. Nothing
// checks this, and a swap would show each player with the other's figures.
MatchResultsModel MatchResultsModelBuilder::Build_Common(const Game::Player& player1, const Game::Player& player2,
                                                         const Game::MatchStats& matchStats,
                                                         const MatchCompletedSummary& summary) const {
    // The number of bonus trophies comes from the configuration and is filled in even when the
    // bonus is not available, so readers have to look at PerformanceBonusAvailable as well. A
    // missing win streak update leaves WinStreak empty.
    return {.NumPerformanceBonusTrophies = Config()->TrophyBonusAd().Reward,
            .PerformanceBonusAvailable = summary.PerformanceBonusAvailable,
            .Player1 = Build_Player(player1, matchStats.Player1),
            .Player2 = Build_Player(player2, matchStats.Player2),
            .StarPoints = StarPointsModel(summary.StarPointsPossible),
            .WinStreak = summary.WinStreak.transform([this](const auto& update) { return Build_WinStreak(update); })};
}

// Takes the targets out of the three levels, and leaves the step from bonus to percentage to
// WinStreakHelper so that the rule stays in one place.
WinStreakModel MatchResultsModelBuilder::Build_WinStreak(const WinStreakUpdateSummary& update) const {
    return {.BonusPct = Construct<WinStreakHelper>()->BonusToPct(update.Bonus),
            .HasShield = update.IsProtected,
            .Progress = update.Progress,
            .Target1 = update.Level1.Target,
            .Target2 = update.Level2.Target,
            .Target3 = update.Level3.Target};
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
