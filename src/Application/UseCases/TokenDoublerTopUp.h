#pragma once

#include "Application/UseCases/Summaries/RewardAdSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain/Economy/Shortfall.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <boost/describe/enum.hpp>

#include <variant>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(TokenDoublerProduct, DailyPack, DailyPass, FreePass)

struct TokenDoublersTopupStatus {
    TokenDoublerProduct Product{};
    bool IsAvailable = false;
};

/// The top-up offers the daily pack, and beside it a pass: for coins to a player who sees no adverts, else for an advert.
class CanUserTopUpTokenDoublers : public IRule {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute() { return Product1().IsAvailable || Product2().IsAvailable; }
    TokenDoublersTopupStatus Product1();
    TokenDoublersTopupStatus Product2();
};

struct TokenDoublerPurchasablePackProduct {
    bool IsAvailable = false;
    ICurrency Price;
    /// When it can be bought again.
    DateTime RefreshTime;
    int TopupAmount = 0;
    TokenDoublerPackType Type{};
};

struct TokenDoublerPurchasablePassProduct {
    TimeSpan Duration;
    bool IsAvailable = false;
    ICurrency Price;
    DateTime RefreshTime;
    TokenDoublerPassType Type{};
};

/// A pass earned by watching an advert.
struct TokenDoublerRewardablePassProduct {
    TimeSpan Duration;
    bool IsAvailable = false;
    TokenDoublerPassType Type{};
};

using ITokenDoublerProduct =
    std::variant<TokenDoublerPurchasablePackProduct, TokenDoublerPurchasablePassProduct, TokenDoublerRewardablePassProduct>;

struct TokenDoublerTopUpSummary {
    ITokenDoublerProduct Product1;
    ITokenDoublerProduct Product2;

    bool IsAnyAvailable() const;
    bool IsRewardAdAvailable() const;
};

class UserRequestsTokenDoublerTopUpSummary : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    TokenDoublerTopUpSummary Execute();

private:
    ITokenDoublerProduct Describe(TokenDoublersTopupStatus status) const;
};

/// Whether the play button opens the top-up first: for a player out of doublers, at most once a game day.
class ShouldShowPreMatchTokenDoublersTopUp : public IRule {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute();
};

class AppShowedPreMatchTokenDoublerTopUp : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

struct UserPurchasesTokenDoublerPackSummary {
    UpdatedField<int> TokenDoublersCount;
};

class UserPurchasesTokenDoublerPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserPurchasesTokenDoublerPackSummary> Execute(TokenDoublerPackType packType);
};

class UserPurchasesTokenDoublerPass : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserReceivesTokenDoublerPassSummary> Execute(TokenDoublerPassType passType);
};

} // namespace Quandrel::Games::Vtx
