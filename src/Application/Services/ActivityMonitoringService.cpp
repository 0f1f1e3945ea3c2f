/*
 * Measures how long the app is in use and adds it to the profile's history, keeping a copy in a
 * local store. Time is counted as gaps between readings of a monotonic clock: ticks and pauses add
 * the gap since the last reading, while a resume throws it away. Nothing is added until a profile
 * is ready, and a reset drops both profile and copy.
 */
#include "Application/Services/ActivityMonitoringService.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Domain/History/UserHistory.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

#include <exception>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr TimeSpan InterimSaveInterval = TimeSpan::FromMinutes(1);

} // namespace

ActivityMonitoringService::ActivityMonitoringService(Ref<IMessageBus> messageBus, Ref<IMonotonicClock> clock,
                                                     const Ref<IScopedLocalNameValueStoreFactory>& stores,
                                                     Ref<UserProfileProvider> userProfileProvider)
    : messageBus(std::move(messageBus)),
      clock(std::move(clock)),
      store(stores->Create(StoreScope)),
      userProfileProvider(std::move(userProfileProvider)) {}

void ActivityMonitoringService::Start(const Ref<IScope>& scope) {
    // A repeated Start would subscribe every handler a second time.
    if (std::exchange(started, true)) {
        return;
    }

    // Sets the start of the first gap. UpdateTimeActive leaves it alone while there is no profile,
    // so the first update after loading also covers the wait, unless a resume has moved the mark.
    TakeSnapshot();
    messageBus->SubscribeTo<AppPaused>(scope, {this, &ActivityMonitoringService::UpdateTimeActive});
    messageBus->SubscribeTo<AppResumed>(scope, {this, &ActivityMonitoringService::OnAppResumed});
    messageBus->SubscribeTo<FrameTick100>(scope, {this, &ActivityMonitoringService::UpdateTimeActive});
    messageBus->SubscribeTo<UserProfileReady>(scope, {this, &ActivityMonitoringService::OnUserProfileReady});
    messageBus->SubscribeTo<UserProfileReset>(scope, {this, &ActivityMonitoringService::OnUserProfileReset});
}

void ActivityMonitoringService::OnAppResumed() {
    // Time in the background does not count.
    TakeSnapshot();
}

void ActivityMonitoringService::OnUserProfileReady() {
    userProfile = userProfileProvider->Get();

    UserHistory& history = userProfile->History();
    // The larger value wins, so time saved here but missing from the loaded profile is recovered.
    // A history of 50 minutes with a copy of 52 becomes 52; with a copy of 49 it stays at 50.
    if (const TimeSpan interim = store->GetTimeSpan(StoreKey); history.TimeActive() < interim) {
        history.SetTimeActive(interim);
    }
}

void ActivityMonitoringService::OnUserProfileReset() {
    // The copy belongs to the profile that has gone, and must not be taken for the next one's.
    userProfile = nullptr;
    store->Delete(StoreKey);
}

void ActivityMonitoringService::UpdateTimeActive() {
    if (!userProfile) {
        return;
    }

    try {
        const TimeSpan span = TakeSnapshot();
        userProfile->History().AddActiveTime(span);

        timeSinceLastInterimSave += span;
        // The counter restarts from zero without carrying the excess: 59.9 seconds plus a span of
        // 0.2 triggers a save, and the extra 0.1 is not kept towards the next one.
        if (timeSinceLastInterimSave >= InterimSaveInterval) {
            timeSinceLastInterimSave = TimeSpan::Zero;
            store->SetTimeSpan(StoreKey, userProfile->History().TimeActive());
        }
    } catch (...) {
        // A failure is logged and goes no further, so later ticks still count.
        QdLog::Warning("Unable to update active time.", {Arg::Exception(std::current_exception())});
    }
}

TimeSpan ActivityMonitoringService::TakeSnapshot() {
    const TimeSpan now = clock->TimeSinceAppStarted();
    // The exchange stores the new mark and yields the old one: with a mark of 10 s and a clock at
    // 12.5 s, it returns 2.5 s and the mark becomes 12.5 s.
    return now - std::exchange(lastTimeSnapshot, now);
}

} // namespace Quandrel::Games::Vtx
