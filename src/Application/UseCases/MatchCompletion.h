/*
 * Declares the two ways a match can end as siblings over a shared base. Each Execute applies its
 * own rewards or losses and hands the common ending to the base class, whose steps are protected
 * because they are only correct in the order that the derived classes call them.
 */
#pragma once

#include "Application/UseCases/Summaries/MatchCompletedSummaries.h"
#include "Application/UseCases/Summaries/MatchResults.h"
#include "Application/UseCases/Summaries/WinStreakSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Core/Ids.h"
#include "Domain/Events/WinStreakActiveEvent.h"
#include "Domain/Seasons/SeasonSummaries.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

// Declared without their members, which is enough for return types and reference parameters; the
// source file includes the full definitions.
struct MatchStatsUpdate;
struct ReceiveTrophiesSummary;

/// The steps that follow a match whoever won it.
class UserCompletesMatch : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;

protected:
    // Pass 1 as winner when the player won and 2 when the opponent did.
    void Analytics_MatchCompleted(CharacterId characterId, const MatchResults& results, int winner);
    void UpdateChallengesProgress(const std::vector<ChallengeUpdate>& updates);
    static MatchStatsUpdate CreateMatchStatsUpdate(const MatchResults& results);

    /// Saves the profile and tells the services of the match.
    MatchCompletedSummary Conclude(CharacterId characterId, const MatchResults& results, bool isWin,
                                   const std::optional<WinStreakUpdate>& streak);

private:
    // Empty unless there is both an update and an active event.
    std::optional<WinStreakUpdateSummary> CreateWinStreak(const std::optional<WinStreakUpdate>& update) const;
};

class UserWinsMatch : public UserCompletesMatch {
public:
    using UserCompletesMatch::UserCompletesMatch;
    UserWinsMatchSummary Execute(CharacterId selectedCharacterId, const std::vector<ChallengeUpdate>& challengeUpdates,
                                 const MatchResults& matchResults, int numSkinEventPoints);

private:
    void TryStartWelcomeParty();
    void TryAddWelcomePartyPoints();
    ReceiveTrophiesSummary AddTrophiesToUser(CharacterId characterId, const MatchResults& results);
    // Sends something only for values that changed in this match.
    void AnnounceProgress(CharacterId characterId, const ReceiveTrophiesSummary& trophies, const MatchWonSeasonUpdate& season);
};

class UserLosesMatch : public UserCompletesMatch {
public:
    using UserCompletesMatch::UserCompletesMatch;
    UserLosesMatchSummary Execute(CharacterId selectedCharacterId, const std::vector<ChallengeUpdate>& challengeUpdates,
                                  const MatchResults& matchResults, int numSkinEventPoints);
};

} // namespace Quandrel::Games::Vtx
