/*
 * Declares the use cases that grant store products, all of one shape: a product definition and an
 * optional price go in, the profile is changed and saved, and a summary of the change comes out.
 */
#pragma once

#include "Application/UseCases/Summaries/StorePurchaseSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <optional>

namespace Quandrel::Games::Vtx {

// Forward declarations are enough because products are only taken by reference; code that builds
// or reads one needs its model header.
struct AdBlock;
struct GemPack;
struct SeasonVip;
struct SpecialPack;

// Each grants a product that the store has charged for. The price is absent when the store gave none.

class UserPurchasesGemPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserPurchasesGemPackSummary Execute(const GemPack& gemPack, const std::optional<Money>& price);
};

class UserPurchasesSeasonVip : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserPurchasesSeasonVipSummary Execute(const SeasonVip& seasonVip, const std::optional<Money>& price);
};

class UserPurchasesSpecialPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    // Also opens the included power pack, if there is one, after the purchase has been saved.
    UserPurchasesSpecialPackSummary Execute(const SpecialPack& specialPack, const std::optional<Money>& price);
};

class UserPurchasesAdBlock : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserPurchasesAdBlockSummary Execute(const AdBlock& adBlock, const std::optional<Money>& price);
};

} // namespace Quandrel::Games::Vtx
