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
    /// Writes where the frame ends, at once outside a frame: once for all the changes of the frame, as the list is by then.
    /// Its entry gets the text then, made from a copy of the list, maybe in the background.
    void Save() override;

private:
    void Load();
    bool TryAppend(const INotification& notification);
    void OnChanged(bool save);
    void Write();

    Ref<ILocalNameValueStore> nameValueStore;
    std::vector<INotification> list;
    bool isDirty = false;
    bool isWriteHeld = false; ///< Until the frame's end.
};

} // namespace Quandrel::Games::Vtx::Infrastructure
