/*
 * Keeps a list of distinct notifications in memory and stores it as a JSON array under one name.
 * The constructor loads the list; each later change marks it dirty and, if asked, schedules a
 * write for the frame's end. Further saves before that join the same write. The mark goes only
 * once the store has accepted the list, so a failed write can be repeated by a later Save.
 */
#include "Infrastructure/Storage/NotificationStore.h"

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

constexpr auto TypeKey = "$type";
constexpr auto CharacterKey = "CharacterId";

// Ties a stored type name to an empty notification of that type, which serves both to recognise
// the type and as the start for reading one. Read compares the full name, so changing the format
// makes entries already stored unreadable.
struct Kind {
    std::string_view Name;
    INotification Blank;

    std::string TypeName() const { return Format("Quandrel.Games.VTX.Client.Application.Notifications.{0}, Application", Name); }
};

/// The only types that a stored notification may name.
constexpr Kind Kinds[] = {
    {"NewCharacterNotification", NewCharacterNotification()},
    {"CharacterIsUpgradableNotification", CharacterIsUpgradableNotification()},
    {"ReauthenticationRequiredNotification", ReauthenticationRequiredNotification()},
};
// A type added to the variant without an entry above does not compile. ToStored relies on finding
// an entry and does not check for the end.
static_assert(std::size(Kinds) == std::variant_size_v<INotification>);

/// Null for a kind that is not about a character.
CharacterId* CharacterOf(INotification& notification) {
    return std::visit(
        [](auto& held) -> CharacterId* {
            // Decided at compile time for each type in the variant, so a new type with a
            // CharacterId member is handled without a change here.
            if constexpr (requires { held.CharacterId; }) {
                return &held.CharacterId;
            }
            return nullptr;
        },
        notification);
}

// Compares the variant's index only, so the notification's character plays no part in finding its
// kind. The parameter is a copy because CharacterOf needs one that can be changed.
Json ToStored(INotification notification) {
    const Kind& kind =
        *std::ranges::find(Kinds, notification.index(), [](const Kind& candidate) { return candidate.Blank.index(); });
    Json json = Json::Object({{TypeKey, kind.TypeName()}});
    if (const CharacterId* character = CharacterOf(notification)) {
        json.Set(CharacterKey, ToJson(*character));
    }
    return json;
}

// An unknown type throws JsonException, which Load turns into a warning.
INotification Read(const Json& json) {
    const Kind* kind = std::ranges::find(Kinds, json[TypeKey].AsString(), &Kind::TypeName);
    if (kind == std::end(Kinds)) {
        throw JsonException("The stored type is not a notification.");
    }

    INotification notification = kind->Blank;
    if (CharacterId* character = CharacterOf(notification)) {
        *character = FromJson<CharacterId>(json[CharacterKey]);
    }
    return notification;
}

} // namespace

NotificationStore::NotificationStore(Ref<ILocalNameValueStore> nameValueStore) : nameValueStore(std::move(nameValueStore)) {
    Load();
}

void NotificationStore::Load() {
    const std::string text = nameValueStore->GetString(StoreName).value_or("");
    if (IsNullOrWhitespace(text)) {
        return;
    }

    try {
        for (const INotification& notification : ToArrayOf(Json::Parse(text).Items(), Read)) {
            // Not Add, because that would mark the list as changed although it came from the
            // store. Duplicates in the text are dropped.
            TryAppend(notification);
        }
    } catch (const JsonException&) {
        QdLog::Warning("Unable to load NotificationStore", {Arg::Exception(std::current_exception())});
    }
}

// A notification equal to one in the list changes nothing and causes no save, even when one is
// asked for.
void NotificationStore::Add(const INotification& notification, bool save) {
    if (TryAppend(notification)) {
        OnChanged(save);
    }
}

void NotificationStore::Clear(bool save) {
    list.clear();
    OnChanged(save);
}

void NotificationStore::RemoveAt(int index, bool save) {
    // With three entries, 0 to 2 are valid; -1 or 3 is logged and leaves the list and its mark
    // alone.
    if (index < 0 || index >= std::ssize(list)) {
        QdLog::Error(Format("Unable to remove {0} at {1}.", "INotification", index));
        return;
    }

    list.erase(list.begin() + index);
    OnChanged(save);
}

void NotificationStore::Save() {
    // The order matters: a clean list returns before the flag is set. Otherwise the flag would
    // stay set with no write to clear it, and later saves would be ignored.
    if (!isDirty || std::exchange(isWriteHeld, true)) {
        return;
    }
    // A purchase changes several characters' points in one frame, each asking for a save.
    MainThread::AtFrameEnd([self = Ref(this)] { self->Write(); });
}

void NotificationStore::Write() {
    // Cleared first, so that a failed write does not block the next Save.
    isWriteHeld = false;
    if (!isDirty) {
        return;
    }

    try {
        nameValueStore->SetStringFrom(StoreName, [items = list] { return Json::Array(ToArrayOf(items, ToStored)).Dump(); });
        isDirty = false;
    } catch (const std::exception&) {
        QdLog::Warning("Unable to save NotificationStore", {Arg::Exception(std::current_exception())});
    }
}

bool NotificationStore::TryAppend(const INotification& notification) {
    const bool isNew = std::find(list.begin(), list.end(), notification) == list.end();
    if (isNew) {
        list.push_back(notification);
    }
    return isNew;
}

void NotificationStore::OnChanged(bool save) {
    // Without a save the mark remains, and the next call of Save writes this change too.
    isDirty = true;
    if (save) {
        Save();
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
