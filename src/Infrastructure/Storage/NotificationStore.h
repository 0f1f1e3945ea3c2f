#pragma once

#include "Application/Services/Notifications/Notifications.h"
#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The notifications that the player has not yet seen. It reads its entry once; after that the list in memory is the truth.
class NotificationStore final : public INotificationStore {
public:
    static constexpr auto StoreName = "notifications";

    explicit NotificationStore(Ref<ILocalNameValueStore> nameValueStore);

    const std::vector<INotification>& Items() const override { return list; }
    void Add(const INotification& notification, bool save) override;
    void Clear(bool save) override;
    void RemoveAt(int index, bool save) override;
    void Save() override;

private:
    void Load();
    bool TryAppend(const INotification& notification);
    void OnChanged(bool save);

    Ref<ILocalNameValueStore> nameValueStore;
    std::vector<INotification> list;
    bool isDirty = false;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
