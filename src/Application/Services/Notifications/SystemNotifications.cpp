/*
 * Turns the player's progress, season dates and token reset into reminders on the platform
 * adapter. A new session sets nearly the whole group afresh, while single events such as a season
 * start or a tier change adjust the ones they affect. Most paths end in Set, which schedules for a
 * time or withdraws for none, and logs a failure without passing it on. No schedule is kept here:
 * each time is worked out anew from the clock and the values passed in.
 */
#include "Application/Services/Notifications/SystemNotifications.h"

#include "Application/Config/VtxConfig.h"
#include "Application/Messages/LifecycleMessages.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain/DomainMessages.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using Adapter = ISystemNotificationsAdapter;

/// The moment `lead` before `time`, unless that has passed.
std::optional<DateTime> AheadOf(std::optional<DateTime> time, TimeSpan lead) {
    // An empty time compares as less than any moment, so it gives none too. With a lead of 3 days,
    // a time 5 days off gives the moment 2 days from now, and a time 2 days off gives none.
    return time > UtcClock::Now() + lead ? std::optional(*time - lead) : std::nullopt;
}

} // namespace

SystemNotifications::SystemNotifications(Ref<ISystemNotificationsAdapter> adapter, Ref<SeasonRepo> seasonRepo,
                                         Ref<VtxConfig> config, Ref<IMessageBus> messageBus)
    : adapter(std::move(adapter)),
      seasonRepo(std::move(seasonRepo)),
      config(std::move(config)),
      messageBus(std::move(messageBus)) {
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this.
    this->messageBus->SubscribeTo<AppResumed>(this, {this, &SystemNotifications::OnAppResumed});
    this->messageBus->SubscribeTo<UserSeasonTierUpdated>(this, {this, &SystemNotifications::OnSeasonTierUpdated});
}

void SystemNotifications::SeasonStarted(int seasonNum, std::optional<DateTime> seasonRefreshTime) {
    // The season number also stands in for the progress, so the first season counts as progress 1.
    ScheduleSeasonReminders(seasonNum, seasonNum, seasonRefreshTime);
    if (seasonNum == 2) {
        // Season 2 cannot be waiting for its own start, so this call withdraws that reminder.
        ScheduleSeason2Start(seasonNum, false);
    }
}

void SystemNotifications::StarLeagueCompetitionStatusUpdated(std::optional<DateTime> triggerTime) {
    if (!config->SystemNotificationsEnabled()) {
        return;
    }

    TryOrLog("Unable to SystemNotifications.StarLeagueCompetitionStatusUpdated.", [&] {
        // False for an empty time as well as a past one, so both withdraw the reminder.
        if (triggerTime > UtcClock::Now()) {
            // Late enough for the results to be in, and spread out so that not every player asks for them at once.
            adapter->Schedule_StarLeagueCompetitionEnd(*triggerTime + TimeSpan::FromSeconds(QdRandom::Range(2400, 3000)));
        } else {
            adapter->Cancel_StarLeagueCompetitionEnd();
        }
    });
}

Task<> SystemNotifications::StartNewSession(Ref<UserProfile> userProfile) {
    try {
        if (!config->SystemNotificationsEnabled()) {
            co_return;
        }

        adapter->ClearAllDeliveredNotifications();
        if (!userProfile->History().LastSysNotificationAuthRequest()) {
            // Recorded and saved before the wait, so a session cut short during the request does
            // not ask again next time.
            userProfile->History().SysNotificationAuthRequestShown();
            userProfile->Save();
            co_await adapter->RequestAuthorizationAsync();
        }

        messageBus->Broadcast(SysNotificationAuthorizationRequested{});
        ScheduleSessionReminders(*userProfile);
    } catch (...) {
        // Failures end here, so whoever awaits the session start does not get them.
        QdLog::Error("Unable to SystemNotifications.StartNewSession.", std::current_exception());
    }
}

void SystemNotifications::TokensAvailableReachedZero(DateTime tokensResetTime) {
    if (config->SystemNotificationsEnabled()) {
        ScheduleTokenPoolReset(tokensResetTime);
    }
}

void SystemNotifications::ScheduleSessionReminders(const UserProfile& userProfile) {
    const DateTime now = UtcClock::Now();
    // Both count from this session, and scheduling replaces the earlier ones, so they come due
    // only after 24 and 48 hours without a new session.
    Set({"ChurnRisk1", &Adapter::Schedule_ChurnRisk1}, now + TimeSpan::FromHours(24));
    Set({"ChurnRisk2", &Adapter::Schedule_ChurnRisk2}, now + TimeSpan::FromHours(48));

    const SeasonTier& tier = userProfile.SeasonTier();
    ScheduleSeasonReminders(tier.Number, userProfile.SeasonNum(), userProfile.SeasonRefreshTime());
    ScheduleSeason2Start(userProfile.SeasonNum(), tier.IsMaxTier);
    ScheduleTokenPoolReset(userProfile.Tokens().ResetTime());
}

void SystemNotifications::ScheduleSeasonReminders(int progress, int seasonNum, std::optional<DateTime> refreshTime) {
    // Applies only up to progress 1. With the refresh 10 days off, the reminder is set for 3 days
    // from now; with 6 days left it is withdrawn.
    const auto idleUntil = progress <= 1 ? refreshTime : std::nullopt;
    Set({"ChurnRisk3", &Adapter::Schedule_ChurnRisk3, &Adapter::Cancel_ChurnRisk3}, AheadOf(idleUntil, TimeSpan::FromDays(7)));

    // The last season in the repo has no successor, so there both the new season reminder and its
    // warning are withdrawn.
    const auto nextSeason = seasonNum < seasonRepo->Last().Number ? refreshTime : std::nullopt;
    Set({"NewSeason", &Adapter::Schedule_NewSeason, &Adapter::Cancel_NewSeason}, nextSeason);
    Set({"SeasonEndWarning", &Adapter::Schedule_SeasonEndWarning, &Adapter::Cancel_SeasonEndWarning},
        AheadOf(nextSeason, TimeSpan::FromDays(3)));
}

void SystemNotifications::ScheduleSeason2Start(int seasonNum, bool isMaxTier) {
    // Holds only when the first season's highest tier is reached. Each call that finds it so
    // starts the two hours again.
    const bool isWaiting = seasonNum <= 1 && isMaxTier;
    Set({"Season2Start", &Adapter::Schedule_Season2Start, &Adapter::Cancel_Season2Start},
        isWaiting ? std::optional(UtcClock::Now() + TimeSpan::FromHours(2)) : std::nullopt);
}

void SystemNotifications::ScheduleTokenPoolReset(DateTime resetTime) {
    // This reminder has no Cancel, so a past time is dropped here and never reaches Set as an
    // empty one.
    if (resetTime >= UtcClock::Now()) {
        Set({"TokenPoolReset", &Adapter::Schedule_TokenPoolReset}, resetTime);
    }
}

// A reminder without a Cancel must come with a time, since calling through a null member pointer
// is undefined.
void SystemNotifications::Set(const Reminder& reminder, std::optional<DateTime> time) {
    const auto failure = [&] { return fmt::format("Unable to SystemNotifications.Schedule_{}.", reminder.Name); };
    TryOrLog(failure, [&] {
        if (time) {
            std::invoke(reminder.Schedule, *adapter, *time);
        } else {
            std::invoke(reminder.Cancel, *adapter);
        }
    });
}

void SystemNotifications::OnAppResumed() {
    TryOrLog("Unable to SystemNotifications.OnAppResumed.", [&] { adapter->ClearAllDeliveredNotifications(); });
}

void SystemNotifications::OnSeasonTierUpdated(const UserSeasonTierUpdated& message) {
    if (config->SystemNotificationsEnabled()) {
        // Reaching the highest tier in season 1 sets the reminder at once, without waiting for the
        // next session.
        ScheduleSeason2Start(message.SeasonNum, message.NewTier.IsMaxTier);
    }
}

} // namespace Quandrel::Games::Vtx
