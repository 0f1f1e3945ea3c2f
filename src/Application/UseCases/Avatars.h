#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain/Economy/Shortfall.h"

#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(AvatarStatus, None, Collected, AvailableToPurchase, Unavailable)

/// An avatar goes on sale once the season that awarded it is over.
class AppRequestsAvatarStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    AvatarStatus Execute(AvatarId avatarId);
};

/// Buys an avatar with credits and selects it.
class UserPurchasesAvatar : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<void> Execute(AvatarId avatarId);
};

struct FreeGiftStatusSummary {
    bool IsAvailable = false;
};

class AppRequestsFreeGiftStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    FreeGiftStatusSummary Execute();
};

/// Takes the gift avatar, if it is still to be had, and selects it.
class UserCollectsFreeGift : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

} // namespace Quandrel::Games::Vtx
