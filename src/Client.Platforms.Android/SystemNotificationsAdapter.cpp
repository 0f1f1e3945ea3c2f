#include "Client.Platforms.Android/SystemNotificationsAdapter.h"

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>

namespace Quandrel::Games::Vtx::Android {

using namespace std::string_literals;

SystemNotificationsAdapter::SystemNotificationsAdapter(Ref<Infrastructure::ISystemNotificationsModelBuilder> modelBuilder,
                                                       const Ref<IAndroidBridge>& bridge)
    : modelBuilder(std::move(modelBuilder)),
      nativeAdapter(bridge->CreateObject("games.quandrel.core.LocalNotificationsAdapter")) {
    // The plug-in may answer on any thread.
    const Action onAnswered{this, &SystemNotificationsAdapter::RequestAuthorizationCallback};
    const NativeCallback callback = [onAnswered] { MainThread::Post(onAnswered); };
    bridge->RegisterCallbacks("core", "Register_LocalNotificationsRequestPermissionsCallbacks", {callback});

    nativeAdapter->CallStatic("initialiseFromEngine",
                              {"qd_spz_main_channel"s, "Reminders"s, "Never miss out on fun with Spinzy reminders."s});
}

Task<> SystemNotificationsAdapter::RequestAuthorizationAsync() {
    if (std::get<std::int32_t>(nativeAdapter->CallStatic("requestPermission")) != 0) {
        return Task<>::CompletedTask();
    }

    if (!requestAuthorizationTcs) {
        requestAuthorizationTcs.emplace();
    }
    return requestAuthorizationTcs->Task();
}

void SystemNotificationsAdapter::RequestAuthorizationCallback() {
    if (const auto request = std::exchange(requestAuthorizationTcs, std::nullopt)) {
        request->TrySetResult();
    }
}

void SystemNotificationsAdapter::Cancel(Id id) {
    nativeAdapter->CallStatic("cancelPendingNotification", {std::to_underlying(id)});
}

void SystemNotificationsAdapter::Schedule(Id id, const Infrastructure::SystemNotificationsModel& model, DateTime time) {
    constexpr double LongestDelay = std::numeric_limits<std::int32_t>::max();
    const double seconds = std::min(std::nearbyint((time - UtcClock::Now()).TotalSeconds()), LongestDelay);
    if (seconds >= 1) {
        nativeAdapter->CallStatic("schedule",
                                  {std::to_underlying(id), model.Title, model.Body, static_cast<std::int32_t>(seconds)});
    }
}

} // namespace Quandrel::Games::Vtx::Android
