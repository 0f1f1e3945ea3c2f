/*
 * Notes the time when the app is paused and compares it on return. After a long enough absence it
 * asks by broadcast whether a restart is acceptable, and restarts only if no listener vetoed it.
 */
#include "Application/Services/AppRestartService.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

namespace {

constexpr TimeSpan TimeThreshold = TimeSpan::FromMinutes(3);

} // namespace

void AppRestartService::Start(const Ref<IScope>& scope) {
    if (std::exchange(started, true)) {
        return;
    }

    messageBus->SubscribeTo<AppPaused>(scope, {this, &AppRestartService::OnAppPaused});
    messageBus->SubscribeTo<AppResumed>(scope, {this, &AppRestartService::OnAppResumed});
}

void AppRestartService::OnAppPaused() {
    timeSuspended = UtcClock::Now();
    QdLog::Debug("Paused - App will restart at " + (*timeSuspended + TimeThreshold).ToString("HH:mm:ss"));
}

void AppRestartService::OnAppResumed() {
    // Taken and cleared in one step, so a resume without a pause before it does nothing.
    const auto pausedAt = std::exchange(timeSuspended, std::nullopt);
    if (!pausedAt) {
        return;
    }

    QdLog::Debug("Resumed");
    // Paused at 12:00:00, the game carries on at 12:02:59 and asks to restart at 12:03:00.
    if (UtcClock::Now() - *pausedAt >= TimeThreshold) {
        RequestRestart();
    }
}

void AppRestartService::RequestRestart() {
    const AppRestartRequested request;
    // Listeners must answer before Broadcast returns, as the veto is read straight afterwards.
    messageBus->Broadcast(request);
    if (request.IsVetoed()) {
        QdLog::Debug(fmt::format("The App Restart Request was vetoed by '{}': {}", request.VetoSource(), request.VetoReason()));
        return;
    }

    QdLog::Debug("App restarting.");
    messageBus->Broadcast(AppRestarting{});
    messageBus->Broadcast(RestartApp{});
}

} // namespace Quandrel::Games::Vtx
