/*
 * Reports on the skin event and the welcome party, and hands out their rewards. The status use
 * cases only read the profile and return an inactive summary when nothing is running. The two
 * collecting use cases share one path: CanTake checks the character and skin, the event or party
 * is collected, and Wear gives the skin, selects it and saves. Opening a finished skin event can
 * also add an avatar.
 */
#include "Application/UseCases/SkinEvents.h"

#include "Application/IAnalytics.h"
#include "Application/UseCases/Reports.h"
#include "Core/Currency.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/SkinRepo.h"
#include "Domain/Events/SkinEvent.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <string>

namespace Quandrel::Games::Vtx {

namespace {

AppSkinEventStatus Map_EventStatus(SkinEventStatus status) {
    switch (status) {
    case SkinEventStatus::InProgress: return AppSkinEventStatus::InProgress;
    case SkinEventStatus::ReadyToCollect: return AppSkinEventStatus::ReadyToCollect;
    case SkinEventStatus::Collected: return AppSkinEventStatus::Collected;
    }
    // Reached only by a value outside the three cases. As the switch has no default, a compiler
    // that warns about unhandled enumerators can point out a newly added status.
    const std::string message = "Unable to Map_EventStatus. The event was in an unexpected state.";
    QdLog::Error(message, {Arg::Enum("status", status)});
    throw QdInvalidOperationException(message);
}

// Owning the character is tested first: without it the skin is Locked, whatever else holds. With
// it, the skin is Owned if the character has it and Available if not.
CharacterSkinStatus StatusOf(const UserProfile& profile, CharacterId characterId, SkinId skinId) {
    const InventoryCharacter* character = profile.Inventory().TryGetCharacterById(characterId);
    if (!character) {
        return CharacterSkinStatus::Locked;
    }
    return character->HasSkin(skinId) ? CharacterSkinStatus::Owned : CharacterSkinStatus::Available;
}

// Most event ids may have no avatar; nullopt means that opening the event gives nothing.
std::optional<AvatarId> AvatarOf(SkinEventId eventId) {
    switch (eventId) {
    case SkinEventId::Tennis: return AvatarId::Tennis;
    case SkinEventId::Anniversary: return AvatarId::Zorb_Party;
    default: return std::nullopt;
    }
}

// Rules out both a character the player lacks and a skin already owned, so collecting cannot spend
// an event on a duplicate.
bool CanTake(const UserProfile& profile, CharacterId characterId, SkinId skinId) {
    return StatusOf(profile, characterId, skinId) == CharacterSkinStatus::Available;
}

[[noreturn]] void RefuseCollection(const std::string& message, CharacterId characterId, SkinId skinId) {
    QdLog::Error(message, {Arg::Enum("character_id", characterId), Arg::Enum("skin_id", skinId)});
    throw QdException(message);
}

// The caller must have collected the event or party already. The single save at the end then
// stores that collection, the skin and the selection together.
InventoryCharacter Wear(UserProfile& profile, CharacterId characterId, SkinId skinId) {
    profile.CollectSkin(characterId, skinId);
    const InventoryCharacter character = profile.SelectCharacter(characterId, skinId);
    profile.Save();
    return character;
}

} // namespace

SkinEventStatusSummary AppRequestsSkinEventStatus::Execute() {
    const auto profile = Profile();
    const auto& event = profile->SkinEvent().TryGetActive();
    const Skin* skin = event ? Resolve<ISkinRepo>()->TryGet(event->SkinId) : nullptr;
    // Covers two cases: no active event, and an active event whose skin the repo does not know.
    if (!skin) {
        return {};
    }

    // A character for which the skin has no price is still listed, with a price of zero.
    const auto skinFor = [&](const Character& character) {
        return CharacterSkin{
            .CharacterId = character.Id,
            .LevelAvailable = character.AvailableAtLevel.Number,
            .Price = PriceFirm::WithDiscountPct(skin->TryGetPriceFor(character.Id).value_or(FirmCcy::Zero), event->DiscountPct),
            .Status = StatusOf(*profile, character.Id, skin->Id),
        };
    };
    return {
        .IsActive = true,
        .CharSkins = ToArrayOf(Resolve<ICharacterRepo>()->All(), skinFor),
        .EndTime = event->EndTime,
        .EventId = event->Id,
        .ItemCount = event->PointsCount,
        .ItemTarget = event->Target,
        .SkinId = event->SkinId,
        .Status = Map_EventStatus(event->Status),
    };
}

std::optional<AvatarId> UserOpensSkinEvent::Execute() {
    const auto profile = Profile();
    const auto& event = profile->SkinEvent().TryGetActive();
    // Both ReadyToCollect and Collected qualify. A Tennis event that is ready gives
    // AvatarId::Tennis, while the same event in progress gives nothing.
    const auto avatar = event && event->Status != SkinEventStatus::InProgress ? AvatarOf(event->Id) : std::nullopt;
    // On a later opening TryAddAvatar refuses the avatar, and the early return leaves alone
    // whatever avatar the player has selected since.
    if (!avatar || !profile->TryAddAvatar(*avatar)) {
        return std::nullopt;
    }

    profile->SelectAvatar(*avatar);
    profile->Save();
    return avatar;
}

InventoryCharacter UserCollectsSkinEventSkin::Execute(CharacterId characterId, SkinId skinId) {
    const auto profile = Profile();
    // The order matters: TryCollect changes the event, so it must run only once the skin is known
    // to be takeable.
    const auto event = CanTake(*profile, characterId, skinId) ? profile->SkinEvent().TryCollect() : std::nullopt;
    if (!event) {
        RefuseCollection("Unable to collect Skin Event skin.", characterId, skinId);
    }

    Analytics()->SkinEventCollect(event->Id, characterId, EventDay(event->StartTime));
    return Wear(*profile, characterId, skinId);
}

WelcomePartyStatusSummary AppRequestsWelcomePartyStatus::Execute() {
    const auto party = Profile()->WelcomeParty().TryGetActive();
    if (!party) {
        return {};
    }
    return {
        .IsActive = true,
        .Count = party->PointsCount,
        .EndTime = party->EndTime,
        .IsReadyToCollect = party->IsReadyToCollect(),
        .StartTime = party->StartTime,
        .Target = party->Target,
    };
}

InventoryCharacter UserCollectsWelcomePartySkin::Execute(CharacterId characterId, SkinId skinId) {
    const auto profile = Profile();
    // The short circuit keeps TryCollect from running, and so from using up the party, when the
    // character cannot take the skin.
    if (!CanTake(*profile, characterId, skinId) || !profile->WelcomeParty().TryCollect()) {
        RefuseCollection("Unable to collect Welcome Party skin.", characterId, skinId);
    }

    Analytics()->LaunchPartyReward(characterId);
    return Wear(*profile, characterId, skinId);
}

} // namespace Quandrel::Games::Vtx
