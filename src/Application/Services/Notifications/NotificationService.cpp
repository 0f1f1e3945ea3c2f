/*
 * Passes additions, counts and removals on to the store, which holds the items, and empties it
 * when the profile is reset.
 */
#include "Application/Services/Notifications/NotificationService.h"

#include "Application/Messages/ProfileMessages.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

NotificationService::NotificationService(Ref<INotificationStore> store, Ref<IMessageBus> messageBus)
    : store(std::move(store)), messageBus(std::move(messageBus)) {}

void NotificationService::Start(const Ref<IScope>& scope) {
    messageBus->SubscribeTo<UserProfileReset>(scope, {this, &NotificationService::OnUserProfileReset});
}

void NotificationService::Add(const INotification& notification) {
    store->Add(notification, true);
}

void NotificationService::RemoveIf(const Condition<INotification>& condition) {
    // Runs from the back because a removal shifts later items down: counting up, removing index 1
    // would skip the item that was at 2.
    for (int index = static_cast<int>(store->Items().size()) - 1; index >= 0; --index) {
        if (condition(store->Items()[index])) {
            store->RemoveAt(index, false);
        }
    }
    // The removals above pass false, so this writes them together.
    store->Save();
}

int NotificationService::CountIf(const Condition<INotification>& condition) const {
    return static_cast<int>(std::ranges::count_if(store->Items(), condition));
}

void NotificationService::OnUserProfileReset() {
    store->Clear(true);
}

} // namespace Quandrel::Games::Vtx
