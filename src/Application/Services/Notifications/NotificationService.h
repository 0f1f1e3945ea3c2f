/*
 * Declares the service that puts the typed queries of its interface to work on a saved list.
 */
#pragma once

#include "Application/Services/Notifications/Notifications.h"
#include "Application/Services/RunningService.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

/// Keeps the game's own notifications in their store, and drops them with the profile.
class NotificationService final : public INotificationService, public IRunningNotificationService {
public:
    NotificationService(Ref<INotificationStore> store, Ref<IMessageBus> messageBus);

    // Profile resets are heard only after this call, through a subscription made with the given
    // scope.
    void Start(const Ref<IScope>& scope) override;
    void Add(const INotification& notification) override;

private:
    // Private here, yet reached through the base's Acknowledge and Remove, which wrap the kind
    // into the condition.
    void RemoveIf(const Condition<INotification>& condition) override;
    int CountIf(const Condition<INotification>& condition) const override;
    void OnUserProfileReset();

    Ref<INotificationStore> store;
    Ref<IMessageBus> messageBus;
};

} // namespace Quandrel::Games::Vtx
