/*
 * Lists the skins that the shop shows for a character, and sells them. Both use cases share
 * IsHeldBack and PriceOf, so the list and the purchase follow the same rules on the party skin and
 * on event discounts. A purchase works its price out anew instead of taking one from the caller.
 * Broken preconditions are logged and thrown, while a purchase that the profile turns down comes
 * back as an error value.
 */
#include "Application/UseCases/Skins.h"

#include "Application/Config/VtxConfig.h"
#include "Application/IAnalytics.h"
#include "Core/Currency.h"
#include "Domain.Static/Repos/SkinRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

/// The party skin cannot be bought while it can still be won.
bool IsHeldBack(const UserProfile& profile, const Skin& skin) {
    return skin.Id == SkinId::Party && !profile.WelcomeParty().HasCompleted();
}

/// A skin is cheaper while its event runs.
std::optional<PriceFirm> PriceOf(const UserProfile& profile, const Skin& skin, CharacterId characterId) {
    // The discount applies only to a skin found in the event that is active now. With a 20 percent
    // event running, its own skin gets 20 and a skin from another event gets 0. A skin with no
    // price for the character stays without one.
    const auto& event = profile.SkinEvent().TryGetActive();
    const float discountPct = event && event->Id == skin.FoundInEventId ? event->DiscountPct : 0;
    return skin.TryGetPriceFor(characterId).transform([=](FirmCcy price) {
        return PriceFirm::WithDiscountPct(price, discountPct);
    });
}

} // namespace

std::vector<AvailableSkinsForCharacterSummary> AppRequestsAvailableSkinsForCharacter::Execute(CharacterId characterId) {
    const auto profile = Profile();
    const InventoryCharacter* character = profile->Inventory().TryGetCharacterById(characterId);
    if (!character) {
        QdLog::Error("Unable to get available skins for character - the user has not unlocked the character.",
                     {Arg::Enum("character_id", characterId)});
        throw QdException("Unable to get available skins.");
    }

    const auto hiddenEvents = Config()->HiddenEvents();
    std::vector<AvailableSkinsForCharacterSummary> listed;
    for (const Skin& skin : Resolve<ISkinRepo>()->GetForCharacter(characterId)) {
        if (std::ranges::count(hiddenEvents, skin.FoundInEventId) == 0 && !IsHeldBack(*profile, skin)) {
            // An owned skin stays in the list, but without a price.
            listed.push_back({character->HasSkin(skin.Id) ? std::nullopt : PriceOf(*profile, skin, characterId), skin.Id});
        }
    }
    return listed;
}

Bought<InventoryCharacter> UserPurchasesSkin::Execute(CharacterId characterId, SkinId skinId) {
    const auto profile = Profile();
    const Skin& skin = Resolve<ISkinRepo>()->Item(skinId);
    const Args args = {Arg::Enum("character_id", characterId), Arg::Enum("found_in_event_id", skin.FoundInEventId),
                       Arg::Enum("skin_id", skinId)};

    if (IsHeldBack(*profile, skin)) {
        QdLog::Error("Unable to purchase Skin because the WelcomeParty is not complete.", args);
        throw QdException("Unable to purchase Skin - WelcomeParty is not complete.");
    }
    const auto price = PriceOf(*profile, skin, characterId);
    if (!price) {
        QdLog::Error("Unable to purchase Skin because it has no price for this character.", args);
        throw QdException("Unable to purchase Skin - no price for this character.");
    }

    // A refused purchase returns here, before the character is selected, the profile saved or the
    // event sent.
    if (const auto bought = profile->PurchaseSkin(characterId, skinId, price->Value); !bought) {
        return std::unexpected(bought.error());
    }
    // Selected before the save, so that the new skin and the selection are stored together.
    const InventoryCharacter character = profile->SelectCharacter(characterId, skinId);
    profile->Save();
    Analytics()->CharacterSkinPurchase(characterId, skinId, price->Value);
    return character;
}

} // namespace Quandrel::Games::Vtx
