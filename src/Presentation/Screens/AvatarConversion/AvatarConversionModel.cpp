/*
 * Gathers what the popup needs to sell one avatar: the price from the avatar repo and three
 * balances from the player's wallet.
 */
#include "Presentation/Screens/AvatarConversion/AvatarConversionModel.h"

#include "Domain.Static/Repos/AvatarRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Screens::AvatarConversion {

AvatarConversionModel AvatarConversionModelBuilder::Build(AvatarId avatarId) const {
    const Avatar& avatar = Resolve<AvatarRepo>()->Item(avatarId);
    // `Price` is dereferenced below without a check of its own, so an avatar that isn't for sale
    // must be turned away here.
    if (!avatar.IsPurchasable()) {
        throw QdInvalidOperationException(Format("Avatar {0} is not purchasable.", EnumName(avatarId)));
    }

    const Wallet& wallet = Profile()->Wallet();
    return {.AvatarId = avatarId,
            .FirmCcy = wallet.Firm(),
            .HardCcy = wallet.Hard(),
            .Price = *avatar.Price,
            .SoftCcy = wallet.Soft()};
}

} // namespace Quandrel::Games::Vtx::Screens::AvatarConversion
