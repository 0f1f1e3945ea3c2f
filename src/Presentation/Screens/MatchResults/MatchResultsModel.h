#pragma once

#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Core/Ids.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Skin.h"
#include "Presentation/Atlases/UnlockedLeague.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/MeterModels.h"
#include "Presentation/Models/TokensModel.h"
#include "Presentation/Models/WinStreakModels.h"

#include <optional>
#include <string>
#include <variant>

namespace Quandrel::Games::Vtx {
struct MatchCompletedRewardsSummary;
struct MatchCompletedSummary;
struct UserLosesMatchSummary;
struct UserWinsMatchSummary;
struct WinStreakUpdateSummary;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Game {
class MatchStats;
struct Player;
} // namespace Quandrel::Games::Vtx::Game

namespace Quandrel::Games::Vtx::Screens::MatchResults {

/// The points that the star league awards for the match. They may arrive after the screen has opened.
class StarPointsModel {
public:
    explicit StarPointsModel(bool isPossible = false) : isPossible(isPossible) {}

    bool IsPossible() const { return isPossible; }
    int P1() const { return p1; }
    int P2() const { return p2; }
    /// The league has answered, one way or the other.
    bool Updated() const { return updated; }
    bool UpdatedSuccessfully() const { return updated && !hasFailed; }

    void Update(int p1StarPoints, int p2StarPoints);
    void UpdateFailed();

private:
    bool hasFailed = false;
    bool isPossible;
    int p1 = 0;
    int p2 = 0;
    bool updated = false;
};

struct CharacterLevelUpRewardModel {
    Vtx::CharacterId CharacterId{};
};

struct CoinsLevelUpRewardModel {
    int Value = 0;
};

struct CreditsLevelUpRewardModel {
    int Value = 0;
};

struct GemsLevelUpRewardModel {
    int Value = 0;
};

using PowerPackLevelUpRewardModel = UserOpensPowerPackSummary;

using ILevelUpRewardModel = std::variant<CharacterLevelUpRewardModel, CoinsLevelUpRewardModel, CreditsLevelUpRewardModel,
                                         GemsLevelUpRewardModel, PowerPackLevelUpRewardModel>;

/// Trophies won, and all that followed from them.
struct RewardsModel {
    int InitialFirmCcy = 0;
    int InitialHardCcy = 0;
    int InitialSoftCcy = 0;
    UpdatedField<LevelMeterModel> Level;
    std::optional<ILevelUpRewardModel> LevelUpReward;
    UpdatedField<RankModel> Rank;
    int RankUpReward = 0; ///< Coins.
    int TrophyReward = 0;
    std::optional<Vtx::UnlockedLeague> UnlockedLeague;
};

/// What the match did to the streak of wins.
struct WinStreakModel {
    UpdatedField<int> BonusPct;
    bool HasShield = false;
    UpdatedField<int> Progress;
    int Target1 = 0;
    int Target2 = 0;
    int Target3 = 0;

    bool IsWin() const { return Progress.Delta() > 0; }
    bool StreakSaved() const { return !IsWin() && HasShield && Progress.OldValue > 0; }
    /// As the meter starts: a win fills it from empty.
    WinStreakMeterModel Meter() const { return {IsWin() ? 0 : Progress.OldValue, Target1, Target2, Target3}; }
};

/// A finished match, and what it earned.
struct MatchResultsModel {
    struct Stats {
        int Boosts_Executed = 0;
        int BoostWinners_Count = 0;
        int Errors = 0;
        int Health = 0;        ///< Percent of the shots played at full health.
        int Perfects = 0;      ///< Percent.
        float PerfectsPct = 0; ///< The same from 0 to 1.
        int Smashes_Available = 0;
        int SmashWinners_Count = 0;
    };

    struct Player {
        Vtx::AvatarId AvatarId{};
        Vtx::CharacterId CharacterId{};
        std::string Name;
        int PlayerNum = 1;
        int PointsScored = 0;
        int PowerLevel = 0;
        Vtx::SkinId SkinId{};
        MatchResultsModel::Stats Stats;
    };

    int NumPerformanceBonusTrophies = 0;
    bool PerformanceBonusAvailable = false;
    Player Player1;
    Player Player2;
    StarPointsModel StarPoints;
    std::optional<RewardsModel> Rewards; ///< None after a loss.
    std::optional<TokensModel> Tokens;   ///< None after a loss.
    std::optional<WinStreakModel> WinStreak;

    bool IsP1Winner() const { return Rewards.has_value(); }
    bool IsP2Winner() const { return !IsP1Winner(); }
    const Player& Winner() const { return IsP1Winner() ? Player1 : Player2; }
    bool DisplayWinnerAnimation() const { return Rewards && Rewards->TrophyReward > 0; }
};

/// Describes the trophies of a win, or those of the performance bonus.
struct MatchResultsRewardsModelBuilder {
    static RewardsModel Build(const MatchCompletedRewardsSummary& summary);
};

/// Makes the results of a match from its statistics and from what its end did to the profile.
class MatchResultsModelBuilder final : public ModelBuilder {
public:
    MatchResultsModel Build_ForLoss(const Game::Player& player1, const Game::Player& player2, const Game::MatchStats& matchStats,
                                    const UserLosesMatchSummary& summary) const;
    MatchResultsModel Build_ForWin(const Game::Player& player1, const Game::Player& player2, const Game::MatchStats& matchStats,
                                   const UserWinsMatchSummary& summary) const;

private:
    MatchResultsModel Build_Common(const Game::Player& player1, const Game::Player& player2, const Game::MatchStats& matchStats,
                                   const MatchCompletedSummary& summary) const;
    WinStreakModel Build_WinStreak(const WinStreakUpdateSummary& update) const;
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
