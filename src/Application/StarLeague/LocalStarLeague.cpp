/*
 * Carries a competition prize from won to collected to confirmed, and merges the service's record
 * into the device's own. `Update_Competition` stores a won prize as pending, `CollectPendingPrize`
 * moves it to waiting and notes its competition as collected, and `RemotePrizeCollectionSucceeded`
 * ends the wait. The collected ids are checked on receipt and again on collection, so one
 * competition cannot pay twice. The status and the live id lie outside the stored state, so they
 * are empty until the first update.
 */
#include "Application/StarLeague/LocalStarLeague.h"

#include "Application/Messages/StarLeagueMessages.h"
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/StarLeague/Leaderboards.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Quandrel::Games::Vtx {

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Never returns, so callers may read the optional they have just tested without an else branch.
[[noreturn]] void Refuse(const std::string& message, const Args& args = {}) {
    QdLog::Warning(message, args);
    throw QdInvalidOperationException(message);
}

} // namespace

LocalStarLeague::LocalStarLeague(Ref<IMessageBus> messageBus, Ref<ISystemNotifications> notifications, LocalStarLeagueState state)
    : messageBus(std::move(messageBus)), notifications(std::move(notifications)), state(std::move(state)) {}

StarLeagueProfile LocalStarLeague::Profile() const {
    return {state.AllTimePoints, static_cast<int>(state.CompetitionsWon.size()), state.WinStreakLength};
}

// An empty optional stays empty through `transform`, so no result means no reply is awaited.
std::optional<int> LocalStarLeague::IsAwaitingPrizeCollectionResponse() const {
    return state.WaitingForResponse.transform([](const auto& prize) { return prize.CompetitionId; });
}

PendingCompetitionPrize LocalStarLeague::CollectPendingPrize() {
    // Set before the checks, so the device moves on to the live competition even when the
    // collection is refused. It becomes empty when no live id is known.
    state.CurrentCompetitionId = liveCompetitionId;

    if (!state.PendingPrize) {
        Refuse("Unable to CollectPendingPrize. No prize is pending.");
    }
    // A copy, as the reset of `PendingPrize` below would otherwise end the value that is returned.
    const PendingCompetitionPrize prize = *state.PendingPrize;
    if (WasCollected(prize.CompetitionId)) {
        Refuse("Unable to CollectPendingPrize. Prize has already been collected.",
               {Arg::Int("prize_competition_id", prize.CompetitionId)});
    }

    // Only a first place counts as a competition won and lengthens the streak; second and third
    // still pay their prize. The sum saturates rather than overflows.
    if (prize.Tier == StarLeaguePrizeTier::First) {
        state.CompetitionsWon.push_back(prize.CompetitionId);
        state.WinStreakLength = SaturatingAdd(state.WinStreakLength, 1);
    }
    state.CollectedPrizeCompetitionIds.push_back(prize.CompetitionId);
    state.WaitingForResponse = prize;
    state.PendingPrize.reset();
    ForgetStatusAndReminder();
    return prize;
}

// A repeated or late reply finds nothing waiting, and its snapshot is dropped with a warning.
void LocalStarLeague::RemotePrizeCollectionSucceeded(const StarLeagueProfileSnapshot& snapshot) {
    if (!state.WaitingForResponse) {
        QdLog::Warning("Unable to handle PrizeCollectionSucceeded. No prize is pending.");
        return;
    }
    state.WaitingForResponse.reset();
    Update_Profile(snapshot);
}

// Writes nothing itself: it broadcasts a request that carries this league. No other method here
// calls it, so the caller must do so after a change that should be kept.
void LocalStarLeague::Save() {
    messageBus->Broadcast(SaveLocalStarLeagueRequested{this});
}

void LocalStarLeague::Update_Competition(int liveId, const LeaderboardCompetition& competition) {
    liveCompetitionId = liveId;
    if (!competition.UserWonPrize()) {
        state.CurrentCompetitionId = liveId;
        return;
    }

    // The board still offers a prize, so an earlier wait for confirmation is dropped, even if the
    // prize is then refused below.
    state.WaitingForResponse.reset();
    if (WasCollected(competition.Id)) {
        // The state is put in order before the throw, so a caller that catches it holds a league
        // with no pending prize, following the live competition.
        state.CurrentCompetitionId = liveId;
        state.PendingPrize.reset();
        ForgetStatusAndReminder();
        Refuse("A prize competition was received that has already been collected.",
               {Arg::Int("prize_competition_id", competition.Id)});
    }

    // The device stays with the closed competition until its prize is collected.
    const StarLeaguePrizeTier tier = competition.User.PrizeTier;
    // `UserWonPrize` has ruled out the tier `None`, so this is the prize of a real tier.
    const CompetitionPrize prize = competition.Prizes[tier];
    state.PendingPrize = {competition.Id, prize.Coins, prize.Credits, prize.Gems, tier};
}

void LocalStarLeague::Update_CompetitionStatus(const std::optional<StarLeagueCompetitionStatus>& newStatus) {
    status = newStatus;
    if (!newStatus) {
        liveCompetitionId.reset();
        return;
    }

    liveCompetitionId = newStatus->LiveId;
    notifications->StarLeagueCompetitionStatusUpdated(newStatus->LiveEndAt);
    messageBus->Broadcast(StarLeagueCompetitionStatusUpdated{*newStatus});
}

void LocalStarLeague::Update_Profile(const StarLeagueProfileSnapshot& snapshot) {
    // A snapshot without points is ignored whole, so it can neither end the streak nor add wins.
    if (snapshot.AllTimePoints.Value < 1) {
        return;
    }

    state.AllTimePoints = std::max(state.AllTimePoints, snapshot.AllTimePoints);

    // Joins both lists without duplicates, the device's ids first: {3, 5} and {5, 8} give {3, 5,
    // 8}. `won` is searched as it grows, so repeats within one list go too.
    std::vector<int> won;
    for (const auto& ids : {state.CompetitionsWon, snapshot.CompetitionsWon}) {
        std::ranges::copy_if(ids, std::back_inserter(won), [&](int id) { return !Contains(won, id); });
    }
    state.CompetitionsWon = std::move(won);

    // The service may not have heard of the latest win yet, but only it can tell that the streak has ended.
    state.WinStreakLength = snapshot.WinStreakLength == 0 ? 0 : std::max(state.WinStreakLength, snapshot.WinStreakLength);
}

bool LocalStarLeague::WasCollected(int competitionId) const {
    return Contains(state.CollectedPrizeCompetitionIds, competitionId);
}

// Leaves `liveCompetitionId` alone, as only the status is forgotten.
void LocalStarLeague::ForgetStatusAndReminder() {
    status.reset();
    notifications->StarLeagueCompetitionStatusUpdated(std::nullopt);
}

Ref<LocalStarLeague> LocalStarLeagueProvider::Get() const {
    if (!localStarLeague) {
        throw QdInvalidOperationException("Unable to provide the LocalStarLeague because it is not stored.");
    }
    return localStarLeague;
}

} // namespace Quandrel::Games::Vtx
