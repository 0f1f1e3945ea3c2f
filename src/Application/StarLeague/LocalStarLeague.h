#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Domain/StarPoint.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

class ISystemNotifications;
struct LeaderboardCompetition;

/// What the device keeps of the star league between runs.
struct LocalStarLeagueState {
    StarPoint AllTimePoints;
    /// Never shrinks, so that no prize is paid twice.
    std::vector<int> CollectedPrizeCompetitionIds;
    std::vector<int> CompetitionsWon;
    /// The competition that the device last followed.
    std::optional<int> CurrentCompetitionId;
    /// Won, and not yet collected.
    std::optional<PendingCompetitionPrize> PendingPrize;
    /// Collected and paid, and not yet confirmed by the service.
    std::optional<PendingCompetitionPrize> WaitingForResponse;
    int WinStreakLength = 0;

    bool operator==(const LocalStarLeagueState&) const = default;
};

/// The device's own view of the star league, through which a prize passes from won to paid to confirmed.
class LocalStarLeague : public Object {
public:
    LocalStarLeague(Ref<IMessageBus> messageBus, Ref<ISystemNotifications> notifications, LocalStarLeagueState state);

    const LocalStarLeagueState& State() const { return state; }
    std::optional<int> CurrentCompetitionId() const { return state.CurrentCompetitionId; }
    StarLeagueProfile Profile() const;
    bool HasCompetitionPrizePendingCollection() const { return state.PendingPrize.has_value(); }
    /// The id of the competition whose prize the service has yet to confirm.
    std::optional<int> IsAwaitingPrizeCollectionResponse() const;
    const std::optional<StarLeagueCompetitionStatus>& TryGetCompetitionStatus() const { return status; }

    /// Throws when no prize is pending, or when it has been collected before.
    PendingCompetitionPrize CollectPendingPrize();
    void RemotePrizeCollectionSucceeded(const StarLeagueProfileSnapshot& snapshot);
    void Save();

    /// Throws when the board offers a prize that has been collected before.
    void Update_Competition(int liveId, const LeaderboardCompetition& competition);
    void Update_CompetitionStatus(const std::optional<StarLeagueCompetitionStatus>& newStatus);
    void Update_Profile(const StarLeagueProfileSnapshot& snapshot);

private:
    bool WasCollected(int competitionId) const;
    void ForgetStatusAndReminder();

    Ref<IMessageBus> messageBus;
    Ref<ISystemNotifications> notifications;
    LocalStarLeagueState state;
    std::optional<StarLeagueCompetitionStatus> status;
    std::optional<int> liveCompetitionId;
};

using ILocalStarLeague = LocalStarLeague;
using IReadonlyLocalStarLeague = LocalStarLeague;

/// Makes a league, new or from its stored state.
class LocalStarLeagueFactory : public Object {
public:
    LocalStarLeagueFactory(Ref<IMessageBus> messageBus, Ref<ISystemNotifications> notifications)
        : messageBus(std::move(messageBus)), notifications(std::move(notifications)) {}

    Ref<LocalStarLeague> Create(LocalStarLeagueState state = {}) const {
        return Make<LocalStarLeague>(messageBus, notifications, std::move(state));
    }

private:
    Ref<IMessageBus> messageBus;
    Ref<ISystemNotifications> notifications;
};

using ILocalStarLeagueFactory = LocalStarLeagueFactory;

/// Holds the one live league, which every start of the app replaces.
class LocalStarLeagueProvider : public Object {
public:
    /// Throws before a league has been stored.
    Ref<LocalStarLeague> Get() const;
    void Store(Ref<LocalStarLeague> starLeague) { localStarLeague = std::move(starLeague); }

private:
    Ref<LocalStarLeague> localStarLeague;
};

using ILocalStarLeagueStore = LocalStarLeagueProvider;

} // namespace Quandrel::Games::Vtx
