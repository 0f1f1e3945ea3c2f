/*
 * Offers two ways to top up token doublers, decides when to bring the offer up before a match, and
 * carries out the purchases. CanUserTopUpTokenDoublers picks a product and its availability for
 * each slot, and the summary use case turns each status into a product variant to display. The
 * pre-match rule reads a history entry that AppShowedPreMatchTokenDoublerTopUp writes, so the
 * latter has to run each time the offer is shown for the daily limit to hold.
 */
#include "Application/UseCases/TokenDoublerTopUp.h"

#include "Application/IAnalytics.h"
#include "Application/UseCases/AdRules.h"
#include "Application/UseCases/Reports.h"
#include "Core/GameDay.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx {

namespace {

/// After the first time, the offer is only made when it would be worth this many tokens.
constexpr int MinTokensForRepeatedOffer = 60;

// Every alternative of the variant needs an IsAvailable field for this to compile.
bool IsAvailable(const ITokenDoublerProduct& product) {
    return std::visit([](const auto& offered) { return offered.IsAvailable; }, product);
}

bool IsRewardAvailable(const ITokenDoublerProduct& product) {
    return std::holds_alternative<TokenDoublerRewardablePassProduct>(product) && IsAvailable(product);
}

} // namespace

TokenDoublersTopupStatus CanUserTopUpTokenDoublers::Product1() {
    return {TokenDoublerProduct::DailyPack, !Profile()->IsProductPurchaseRestricted(TokenDoublerExtensions::DailyPackType)};
}

TokenDoublersTopupStatus CanUserTopUpTokenDoublers::Product2() {
    const auto profile = Profile();
    // Without tokens to win, either pass is unavailable, though the slot still names the one that
    // fits the player. The pack in the first slot has no such condition.
    const bool hasTokensToWin = profile->Tokens().Available() > 0;
    // This only picks the kind of pass. A player who can watch adverts but fails the advert rule
    // gets an unavailable free pass, not the daily pass.
    if (profile->CanWatchRewardAds()) {
        return {TokenDoublerProduct::FreePass, hasTokensToWin && Use<CanUserWatchAdForTokenDoublers>()->Execute()};
    }
    return {TokenDoublerProduct::DailyPass,
            hasTokensToWin && !profile->IsProductPurchaseRestricted(TokenDoublerExtensions::DailyPassType)};
}

bool TokenDoublerTopUpSummary::IsAnyAvailable() const {
    return IsAvailable(Product1) || IsAvailable(Product2);
}

bool TokenDoublerTopUpSummary::IsRewardAdAvailable() const {
    return IsRewardAvailable(Product1) || IsRewardAvailable(Product2);
}

TokenDoublerTopUpSummary UserRequestsTokenDoublerTopUpSummary::Execute() {
    const auto rule = Use<CanUserTopUpTokenDoublers>();
    return {Describe(rule->Product1()), Describe(rule->Product2())};
}

// Whatever is neither daily product is described as the free pass, so a new TokenDoublerProduct
// value needs its own branch before the end.
ITokenDoublerProduct UserRequestsTokenDoublerTopUpSummary::Describe(TokenDoublersTopupStatus status) const {
    const DateTime refreshTime = Profile()->NextDayResetTime();
    if (status.Product == TokenDoublerProduct::DailyPack) {
        const TokenDoublerPack& pack = Resolve<ITokenDoublerPackRepo>()->DailyPack();
        return TokenDoublerPurchasablePackProduct{status.IsAvailable, pack.Price.value(), refreshTime, pack.Total, pack.Type};
    }
    if (status.Product == TokenDoublerProduct::DailyPass) {
        const TokenDoublerPass& pass = Resolve<ITokenDoublerPassRepo>()->DailyPass();
        return TokenDoublerPurchasablePassProduct{pass.Duration, status.IsAvailable, pass.Price.value(), refreshTime, pass.Type};
    }
    const TokenDoublerPass& pass = Resolve<ITokenDoublerPassRepo>()->FreePass();
    return TokenDoublerRewardablePassProduct{pass.Duration, status.IsAvailable, pass.Type};
}

bool ShouldShowPreMatchTokenDoublersTopUp::Execute() {
    const auto profile = Profile();
    const auto passEnd = profile->SeasonTokenDoublerPassEndTime();
    // Either a remaining doubler or a running pass counts as doubling. A pass that ends exactly
    // now is already over.
    const bool isDoubling = profile->SeasonTokenDoublerCount() > 0 || (passEnd && UtcClock::Now() < *passEnd);
    if (!Use<CanUserTopUpTokenDoublers>()->Execute() || isDoubling) {
        return false;
    }

    const int tokens = profile->Tokens().Available();
    if (const auto lastShown = profile->History().LastPreMatchTokenDoublersTopUp()) {
        // With 60 tokens and a last showing yesterday the offer returns; with 59 tokens, or a
        // showing earlier today, it does not. Game days are compared, not a span of 24 hours.
        return tokens >= MinTokensForRepeatedOffer && GameDay::FromUtcDateTime(*lastShown) != GameDay::Today();
    }
    // Never shown before, so a single available token is enough.
    return tokens != 0;
}

void AppShowedPreMatchTokenDoublerTopUp::Execute() {
    Profile()->History().PreMatchTokenDoublersTopUpShown();
    Profile()->Save();
}

Bought<UserPurchasesTokenDoublerPackSummary> UserPurchasesTokenDoublerPack::Execute(TokenDoublerPackType packType) {
    const TokenDoublerPack& pack = Resolve<ITokenDoublerPackRepo>()->Item(packType);
    const auto summary = ReportingShortfall(*Analytics(), EnumName(packType), VirtualCcySpendSite::TokenDoublerTopup,
                                            [&] { return Profile()->PurchaseTokenDoublerPack(pack); });
    // On a shortfall the error goes back to the caller before anything is saved or reported as a
    // purchase.
    if (!summary) {
        return std::unexpected(summary.error());
    }
    Profile()->Save();

    Analytics()->TokenDoublerPackPurchase(packType, pack.Price.value());
    return UserPurchasesTokenDoublerPackSummary{summary->TokenDoublerCount};
}

Bought<UserReceivesTokenDoublerPassSummary> UserPurchasesTokenDoublerPass::Execute(TokenDoublerPassType passType) {
    const auto profile = Profile();
    const TokenDoublerPass& pass = Resolve<ITokenDoublerPassRepo>()->Item(passType);
    const auto summary = ReportingShortfall(*Analytics(), EnumName(passType), VirtualCcySpendSite::TokenDoublerTopup,
                                            [&] { return profile->PurchaseTokenDoublerPass(pass); });
    if (!summary) {
        return std::unexpected(summary.error());
    }
    profile->Save();

    // The doubler count and tokens are read after the purchase, so they describe the profile with
    // the pass already applied.
    Analytics()->TokenDoublerPassPurchase(passType, pass.Price.value(), profile->SeasonTokenDoublerCount(),
                                          profile->Tokens().Available());
    // ChallengeSummary stays empty, as a bought pass counts towards no advert challenge.
    return UserReceivesTokenDoublerPassSummary{.Duration = summary->Duration};
}

} // namespace Quandrel::Games::Vtx
