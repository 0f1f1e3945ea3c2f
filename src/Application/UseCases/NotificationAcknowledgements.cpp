/*
 * Clears notifications that the player has seen, and for two of the three kinds broadcasts the
 * fact to the rest of the game. Removal and broadcast share one guard, with removal first, so a
 * removal that throws also stops the message.
 */
#include "Application/UseCases/NotificationAcknowledgements.h"

#include "Application/Messages/ProfileMessages.h"
#include "Application/Services/Notifications/Notifications.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

namespace {

// Copies the id into the test, and works for any notification type with a CharacterId member.
auto About(CharacterId characterId) {
    return [characterId](const auto& notification) { return notification.CharacterId == characterId; };
}

} // namespace

void UserAcknowledgesNewCharacterNotification::Execute(CharacterId characterId) {
    Guarded([&] { Resolve<INotificationList>()->Acknowledge<NewCharacterNotification>(About(characterId)); });
}

void UserAcknowledgesUpgradableCharacterNotification::Execute(CharacterId characterId) {
    Guarded([&] {
        Resolve<INotificationList>()->Acknowledge<CharacterIsUpgradableNotification>(About(characterId));
        Resolve<IMessageBus>()->Broadcast(UserAcknowledgedCharacterUpgradeAvailable{characterId});
    });
}

void UserAcknowledgesReauthenticationRequired::Execute() {
    Guarded([&] {
        // Takes no filter, because this notification is not tied to a character.
        Resolve<INotificationList>()->Acknowledge<ReauthenticationRequiredNotification>();
        Resolve<IMessageBus>()->Broadcast(UserAcknowledgedReauthenticationRequired{});
    });
}

} // namespace Quandrel::Games::Vtx
