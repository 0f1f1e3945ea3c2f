/*
 * Sets up the message bus's standing rules and then starts the running services. The rules turn
 * domain and sign-in messages into notifications, added or removed through one shared service, and
 * they are in place before the services start, so that what those publish finds its subscribers.
 * The subscriptions are tied to the context's scope, and the caller gets the start of the services
 * as a task.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Application/Services/Notifications/Notifications.h"
#include "Application/Services/RunningServiceManager.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Domain/DomainMessages.h"
#include "Infrastructure/Sdk/PlatformSdk.h"
#include "Presentation/Initialisation/Stages.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

namespace Quandrel::Games::Vtx {

namespace {

void InstallNotificationRules(IMessageBus& bus, const Ref<IScope>& scope, const Ref<INotificationService>& notifications) {
    bus.SubscribeTo<CharacterAddedToInventory>(scope, [notifications](const CharacterAddedToInventory& message) {
        notifications->Add(NewCharacterNotification{message.CharacterId});
    });
    // An update that leaves the character not upgradable adds nothing and does not take an earlier
    // notification away; that is left to CharacterIsNotUpgradable below.
    bus.SubscribeTo<CharacterPowerPointsUpdated>(scope, [notifications](const CharacterPowerPointsUpdated& message) {
        if (message.IsUpgradable) {
            notifications->Add(CharacterIsUpgradableNotification{message.CharacterId});
        }
    });
    bus.SubscribeTo<ReauthenticationRequired>(scope,
                                              [notifications] { notifications->Add(ReauthenticationRequiredNotification{}); });
    bus.SubscribeTo<CharacterIsNotUpgradable>(scope, [notifications](const CharacterIsNotUpgradable& message) {
        // Only this character's notifications go; other characters keep theirs.
        notifications->Remove<CharacterIsUpgradableNotification>(
            [&](const auto& notification) { return notification.CharacterId == message.CharacterId; });
    });
}

} // namespace

Task<> SERVICES::Init(const InitContext& context) {
    const auto bus = context.Resolve<IMessageBus>();
    InstallNotificationRules(*bus, context.Scope, context.Resolve<INotificationService>());

    // Messaging is set up on the first request alone; a repeated request does not do it again.
    bus->SubscribeOnceTo<SysNotificationAuthorizationRequested>(context.Scope,
                                                                [sdk = context.PlatformSdk] { sdk->InitMessaging(); });

    // The backup, started in the next frame, makes the seasons, whose premium tracks follow what the VIP tracker reads.
    context.Resolve<VipRewardVersionTracker>()->ReadAhead();
    return context.Resolve<IRunningServiceManager>()->Start(context.Scope);
}

} // namespace Quandrel::Games::Vtx
