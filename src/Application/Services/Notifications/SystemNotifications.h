#pragma once

#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx {

class SeasonRepo;
class VtxConfig;
struct UserSeasonTierUpdated;

/// Schedules and withdraws the reminders that bring a player back. One that fails does not keep the others from being set.
class SystemNotifications final : public ISystemNotifications, public QdBase {
public:
    SystemNotifications(Ref<ISystemNotificationsAdapter> adapter, Ref<SeasonRepo> seasonRepo, Ref<VtxConfig> config,
                        Ref<IMessageBus> messageBus);

    void SeasonStarted(int seasonNum, std::optional<DateTime> seasonRefreshTime) override;
    void StarLeagueCompetitionStatusUpdated(std::optional<DateTime> triggerTime) override;
    Task<> StartNewSession(Ref<UserProfile> userProfile) override;
    void TokensAvailableReachedZero(DateTime tokensResetTime) override;

private:
    /// One of the platform's reminders; not every one can be withdrawn.
    struct Reminder {
        std::string_view Name;
        void (ISystemNotificationsAdapter::*Schedule)(DateTime);
        void (ISystemNotificationsAdapter::*Cancel)() = nullptr;
    };

    void ScheduleSessionReminders(const UserProfile& userProfile);
    void ScheduleSeasonReminders(int progress, int seasonNum, std::optional<DateTime> refreshTime);
    void ScheduleSeason2Start(int seasonNum, bool isMaxTier);
    void ScheduleTokenPoolReset(DateTime resetTime);

    /// Schedules the reminder for the time, or withdraws it when there is none.
    void Set(const Reminder& reminder, std::optional<DateTime> time);

    void OnAppResumed();
    void OnSeasonTierUpdated(const UserSeasonTierUpdated& message);

    Ref<ISystemNotificationsAdapter> adapter;
    Ref<SeasonRepo> seasonRepo;
    Ref<VtxConfig> config;
    Ref<IMessageBus> messageBus;
};

} // namespace Quandrel::Games::Vtx
