#pragma once

#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Summaries/PurchaseSummaries.h"

namespace Quandrel::Games::Vtx {

// Packs bought with gems. When the player is too poor, a power pack answers with the shortfall, the others throw
// `InsufficientFundsException`.

using UserPurchasesCoinPackSummary = PurchaseCoinPackSummary;
using UserPurchasesCreditPackSummary = PurchaseCreditPackSummary;

class UserPurchasesCoinPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserPurchasesCoinPackSummary Execute(CoinPackType type);
};

class UserPurchasesCreditPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserPurchasesCreditPackSummary Execute(CreditPackType type);
};

class UserPurchasesPowerPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserPurchasesPowerPackSummary> Execute(PowerPackType type);
};

} // namespace Quandrel::Games::Vtx
