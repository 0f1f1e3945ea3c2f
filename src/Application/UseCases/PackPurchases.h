#pragma once

#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Summaries/PurchaseSummaries.h"

namespace Quandrel::Games::Vtx {

// Packs bought with gems. Each answers with the shortfall, and saves nothing, when the player is too poor.

using UserPurchasesCoinPackSummary = PurchaseCoinPackSummary;
using UserPurchasesCreditPackSummary = PurchaseCreditPackSummary;

class UserPurchasesCoinPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserPurchasesCoinPackSummary> Execute(CoinPackType type);
};

class UserPurchasesCreditPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserPurchasesCreditPackSummary> Execute(CreditPackType type);
};

class UserPurchasesPowerPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserPurchasesPowerPackSummary> Execute(PowerPackType type);
};

} // namespace Quandrel::Games::Vtx
