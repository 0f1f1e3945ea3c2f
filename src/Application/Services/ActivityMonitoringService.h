#pragma once

#include "Application/Platform.h"
#include "Application/Services/RunningService.h"
#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

namespace Quandrel::Games::Vtx {

class UserProfile;
class UserProfileProvider;

/// Adds the time spent in the foreground to the player's history.
/// It keeps a copy by the minute, so that little is lost when the game dies before the profile is saved.
class ActivityMonitoringService final : public virtual IRunningService {
public:
    static constexpr auto StoreScope = "ActivityMonitoringService";
    /// The copy, which each session's start reads.
    static constexpr auto StoreKey = "InterimTimeActive";

    ActivityMonitoringService(Ref<IMessageBus> messageBus, Ref<IMonotonicClock> clock,
                              const Ref<IScopedLocalNameValueStoreFactory>& stores, Ref<UserProfileProvider> userProfileProvider);

    void Start(const Ref<IScope>& scope) override;

private:
    void OnAppResumed();
    void OnUserProfileReady();
    void OnUserProfileReset();
    void UpdateTimeActive();

    /// Gives the time since the previous snapshot.
    TimeSpan TakeSnapshot();

    Ref<IMessageBus> messageBus;
    Ref<IMonotonicClock> clock;
    Ref<ILocalNameValueStore> store;
    Ref<UserProfileProvider> userProfileProvider;
    Ref<UserProfile> userProfile;
    TimeSpan lastTimeSnapshot;
    TimeSpan timeSinceLastInterimSave;
    bool started = false;
};

} // namespace Quandrel::Games::Vtx
