#pragma once

#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Summaries/PurchaseSummaries.h"

#include <expected>

namespace Quandrel::Games::Vtx {

// Packs bought with gems. Each gives back the shortfall when the player is too poor: the shop expects it.

using UserPurchasesCoinPackSummary = PurchaseCoinPackSummary;
using UserPurchasesCreditPackSummary = PurchaseCreditPackSummary;

class UserPurchasesCoinPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    std::expected<UserPurchasesCoinPackSummary, Shortfall> Execute(CoinPackType type);
};

class UserPurchasesCreditPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    std::expected<UserPurchasesCreditPackSummary, Shortfall> Execute(CreditPackType type);
};

class UserPurchasesPowerPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    std::expected<UserPurchasesPowerPackSummary, Shortfall> Execute(PowerPackType type);
};

} // namespace Quandrel::Games::Vtx
