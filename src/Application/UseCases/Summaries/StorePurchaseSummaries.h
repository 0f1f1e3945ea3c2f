/*
 * Holds the plain data that the store purchase use cases return, so that a caller can show what a
 * purchase changed, with old and new values paired in the UpdatedField members.
 */
#pragma once

#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Season.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(AdBlockKind, Weekly, Infinity)

struct UserPurchasesGemPackSummary {
    UpdatedField<HardCcy> HardCcyBalance;
};

struct UserPurchasesSeasonVipSummary {
    std::vector<SeasonTier> CollectablePremiumRewardTiers;
    int SeasonNum = 0;
};

/// The balances leave out what the included power pack paid.
struct UserPurchasesSpecialPackSummary {
    Vtx::AvatarId AvatarId{};
    UpdatedField<FirmCcy> FirmCcyBalance;
    UpdatedField<HardCcy> HardCcyBalance;
    // Empty when the special pack includes no power pack; otherwise that pack has already been
    // opened.
    std::optional<UserOpensPowerPackSummary> PowerPack;
    UpdatedField<SoftCcy> SoftCcyBalance;
    UpdatedField<int> TokenDoublers;
};

struct UserPurchasesAdBlockSummary {
    AdBlockKind Kind{};
};

} // namespace Quandrel::Games::Vtx
