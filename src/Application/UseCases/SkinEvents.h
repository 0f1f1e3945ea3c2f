#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Core/Ids.h"
#include "Core/Price.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(AppSkinEventStatus, None, InProgress, ReadyToCollect, Collected)
BOOST_DEFINE_ENUM_CLASS(CharacterSkinStatus, Available, Locked, Owned)

/// The event's skin for one character.
struct CharacterSkin {
    Vtx::CharacterId CharacterId{};
    /// The player level that unlocks the character.
    int LevelAvailable = 0;
    PriceFirm Price;
    CharacterSkinStatus Status{};
};

struct SkinEventStatusSummary {
    bool IsActive = false;
    std::vector<CharacterSkin> CharSkins;
    DateTime EndTime;
    SkinEventId EventId{};
    int ItemCount = 0;
    int ItemTarget = 0;
    Vtx::SkinId SkinId{};
    AppSkinEventStatus Status{};

    bool IsReadyToPurchase() const { return IsActive && Status == AppSkinEventStatus::Collected; }
};

class AppRequestsSkinEventStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    SkinEventStatusSummary Execute();
};

/// Gives and selects the avatar that comes with some completed events.
class UserOpensSkinEvent : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    /// The avatar, when it is new to the player.
    std::optional<AvatarId> Execute();
};

/// Takes a completed event's skin for one character, and selects that character.
/// Throws, with the event untouched, when it is not ready or the character cannot take the skin.
class UserCollectsSkinEventSkin : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    InventoryCharacter Execute(CharacterId characterId, SkinId skinId);
};

struct WelcomePartyStatusSummary {
    bool IsActive = false;
    int Count = 0;
    DateTime EndTime;
    bool IsReadyToCollect = false;
    DateTime StartTime;
    int Target = 0;
};

class AppRequestsWelcomePartyStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    WelcomePartyStatusSummary Execute();
};

/// Like `UserCollectsSkinEventSkin`, for the welcome party.
class UserCollectsWelcomePartySkin : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    InventoryCharacter Execute(CharacterId characterId, SkinId skinId);
};

} // namespace Quandrel::Games::Vtx
