#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>

namespace Quandrel::Games::Vtx {

class UserProfile;

/// Decides which reminders the operating system shows while the game is closed.
class ISystemNotifications : public virtual Object {
public:
    virtual void SeasonStarted(int seasonNum, std::optional<DateTime> seasonRefreshTime) = 0;
    /// The end of the live competition; none withdraws its reminder.
    virtual void StarLeagueCompetitionStatusUpdated(std::optional<DateTime> triggerTime) = 0;
    virtual Task<> StartNewSession(Ref<UserProfile> userProfile) = 0;
    virtual void TokensAvailableReachedZero(DateTime tokensResetTime) = 0;
};

/// The platform's reminders. Scheduling one again replaces it.
class ISystemNotificationsAdapter : public virtual Object {
public:
    virtual void Cancel_ChurnRisk3() = 0;
    virtual void Cancel_NewSeason() = 0;
    virtual void Cancel_Season2Start() = 0;
    virtual void Cancel_SeasonEndWarning() = 0;
    virtual void Cancel_StarLeagueCompetitionEnd() = 0;
    virtual void ClearAllDeliveredNotifications() = 0;
    virtual Task<> RequestAuthorizationAsync() = 0;
    virtual void Schedule_ChurnRisk1(DateTime time) = 0;
    virtual void Schedule_ChurnRisk2(DateTime time) = 0;
    virtual void Schedule_ChurnRisk3(DateTime time) = 0;
    virtual void Schedule_NewSeason(DateTime time) = 0;
    virtual void Schedule_Season2Start(DateTime time) = 0;
    virtual void Schedule_SeasonEndWarning(DateTime time) = 0;
    virtual void Schedule_StarLeagueCompetitionEnd(DateTime time) = 0;
    virtual void Schedule_TokenPoolReset(DateTime time) = 0;
};

} // namespace Quandrel::Games::Vtx
