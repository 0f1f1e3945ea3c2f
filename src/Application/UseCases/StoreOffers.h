#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/Economy/Offers.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Ad blocks are offered to players who see interstitials, or who may yet come to.
class IsUserEligibleToPurchaseAdBlock : public IRule {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute();
};

/// Whether the ad-block offer is on show.
class AppRequestsAdBlockStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute();
};

class AppRequestsActiveOffers : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    std::vector<ActiveOffer> Execute();
};

class AppRequestsActiveGlobalOffer : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    std::optional<ActiveOffer> Execute();
};

// Each of the following answers whether a store purchase may start.

class UserRequestsAdBlockPurchase : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute();
};

class UserRequestsSeasonVipPurchase : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute(std::string_view productId);
};

class UserRequestsSpecialPackPurchase : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute(SpecialPackType id);
};

} // namespace Quandrel::Games::Vtx
