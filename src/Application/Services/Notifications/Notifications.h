#pragma once

#include "Core/Ids.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <functional>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx {

struct NewCharacterNotification {
    Vtx::CharacterId CharacterId{};

    bool operator==(const NewCharacterNotification&) const = default;
};

struct CharacterIsUpgradableNotification {
    Vtx::CharacterId CharacterId{};

    bool operator==(const CharacterIsUpgradableNotification&) const = default;
};

struct ReauthenticationRequiredNotification {
    /// Each notice counts by itself.
    bool operator==(const ReauthenticationRequiredNotification&) const { return false; }
};

/// Something that the game marks with a badge until the player has seen it.
using INotification =
    std::variant<NewCharacterNotification, CharacterIsUpgradableNotification, ReauthenticationRequiredNotification>;

/// The list of notifications, asked and acknowledged by kind: `Has<NewCharacterNotification>()`.
class INotificationService : public virtual Object {
public:
    template <class T>
    using Condition = std::function<bool(const T&)>;

    virtual void Add(const INotification& notification) = 0;

    /// Removes those of the kind that meet the condition, or all of the kind.
    template <class T>
    void Acknowledge(const Condition<T>& condition = {}) {
        RemoveIf(OfKind(condition));
    }

    template <class T>
    void Remove(const Condition<T>& condition) {
        Acknowledge(condition);
    }

    template <class T>
    int CountOfType() const {
        return CountIf(OfKind<T>({}));
    }

    template <class T>
    bool Has(const Condition<T>& condition = {}) const {
        return CountIf(OfKind(condition)) > 0;
    }

protected:
    virtual void RemoveIf(const Condition<INotification>& condition) = 0;
    virtual int CountIf(const Condition<INotification>& condition) const = 0;

private:
    template <class T>
    static Condition<INotification> OfKind(const Condition<T>& condition) {
        return [condition](const INotification& notification) {
            const T* typed = std::get_if<T>(&notification);
            return typed && (!condition || condition(*typed));
        };
    }
};

using INotificationList = INotificationService;

/// Keeps the notifications between runs. A change is written when `save` is set, or by `Save`; the changes of one frame once.
class INotificationStore : public virtual Object {
public:
    virtual const std::vector<INotification>& Items() const = 0;
    /// Ignores a notification equal to one that it holds.
    virtual void Add(const INotification& notification, bool save) = 0;
    virtual void Clear(bool save) = 0;
    virtual void RemoveAt(int index, bool save) = 0;
    virtual void Save() = 0;
};

} // namespace Quandrel::Games::Vtx
