#pragma once

#include "Application/Services/RunningService.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <optional>
#include <utility>

namespace Quandrel::Games::Vtx {

/// Restarts the game when it returns from a long time in the background, unless somebody objects.
class AppRestartService final : public IAppRestartService {
public:
    explicit AppRestartService(Ref<IMessageBus> messageBus) : messageBus(std::move(messageBus)) {}

    void Start(const Ref<IScope>& scope) override;

private:
    void OnAppPaused();
    void OnAppResumed();
    void RequestRestart();

    Ref<IMessageBus> messageBus;
    bool started = false;
    std::optional<DateTime> timeSuspended;
};

} // namespace Quandrel::Games::Vtx
