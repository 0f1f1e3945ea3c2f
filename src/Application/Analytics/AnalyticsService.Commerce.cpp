/*
 * Reports purchases, virtual currency movements and adverts. A purchase at a store price fills a
 * common parameter list, marks the user as a spender, lets the cloud side try its first-purchase
 * report, sends its own event and ends with the attribution service. A purchase in virtual
 * currency goes to VirtualCurrencySpend and does not call the attribution service. Completed
 * reward adverts meet in LogRewardAdComplete, which reports to both services. Each public method
 * does its work inside Guard, so the steps before a failure stand and those after it are skipped.
 */
#include "Application/Analytics/AnalyticsService.h"

#include "Domain/Events/WinStreakActiveEvent.h"
#include "Quandrel.Core/Math/Decimal.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Without a price the list still has its four entries, with a default Decimal as the value and an
// absent text as the currency.
AnalyticsParameters PurchaseParameters(const std::string& itemName, const std::optional<Money>& price,
                                       SpendProfile spendProfilePrePurchase) {
    // VipPurchase inserts before the last entry, so the spend profile must stay at the end.
    return {
        {"item_name", itemName},
        {"value", price ? price->Value : Decimal()},
        {"currency", price ? std::optional(price->CcyCode) : std::nullopt},
        {"spend_profile_pre_purchase", spendProfilePrePurchase},
    };
}

} // namespace

void AnalyticsService::AdBlockPurchase(AdBlockType type, const StorePrice& price, SpendProfile spendProfilePrePurchase) {
    Guard(__func__, [&] {
        auto purchase = PurchaseParameters(EnumName(type), price, spendProfilePrePurchase);
        cloud->SetSpendStatus(true);
        cloud->Try_FirstPurchase(purchase);
        // The list is moved only here, since the first-purchase call above still needs its
        // entries.
        cloud->LogEvent("purchase_adBlock", std::move(purchase));
        attribution->EcommercePurchase();
    });
}

void AnalyticsService::GemPackPurchase(GemPackType type, const StorePrice& price, HardCcy amount,
                                       SpendProfile spendProfilePrePurchase) {
    Guard(__func__, [&] {
        auto purchase = PurchaseParameters(EnumName(type), price, spendProfilePrePurchase);
        cloud->SetSpendStatus(true);
        cloud->Try_FirstPurchase(purchase);
        // The gems bought also count as earned currency; the price paid is in the parameter list
        // instead.
        cloud->VirtualCurrencyEarn(amount, "purchase_gemPack");
        cloud->LogEvent("purchase_gemPack", std::move(purchase));
        attribution->EcommercePurchase();
    });
}

void AnalyticsService::SpecialPackPurchase(SpecialPackType type, const StorePrice& price, SpendProfile spendProfilePrePurchase) {
    Guard(__func__, [&] {
        auto purchase = PurchaseParameters(EnumName(type), price, spendProfilePrePurchase);
        cloud->SetSpendStatus(true);
        cloud->Try_FirstPurchase(purchase);
        cloud->LogEvent("purchase_specialPack", std::move(purchase));
        attribution->EcommercePurchase();
    });
}

void AnalyticsService::VipPurchase(SeasonVipType type, const StorePrice& price, int seasonNum, int seasonDay, int tierNum,
                                   SpendProfile spendProfilePrePurchase) {
    Guard(__func__, [&] {
        auto purchase = PurchaseParameters(EnumName(type), price, spendProfilePrePurchase);
        cloud->SetSpendStatus(true);
        cloud->SetVipStatus(true, true);
        cloud->Try_FirstPurchase(purchase);

        // Puts the season entries before the spend profile: item_name, value, currency, season,
        // season_day, spend_profile_pre_purchase. The tier is then added after them as the
        // seventh. This has to follow the first-purchase call, which gets just the four common
        // entries.
        purchase.insert(purchase.end() - 1, {{"season", seasonNum}, {"season_day", seasonDay}});
        purchase.emplace_back("tier", tierNum);
        cloud->LogEvent("purchase_vip", std::move(purchase));
        attribution->EcommercePurchase();
    });
}

void AnalyticsService::AvatarPurchase(AvatarId avatarId, FirmCcy price) {
    Guard(__func__, [&] { cloud->VirtualCurrencySpend(price, EnumName(avatarId), "purchase_avatar"); });
}

void AnalyticsService::ChallengePurchase(const std::string& challenge, HardCcy price) {
    Guard(__func__, [&] { cloud->VirtualCurrencySpend(price, challenge, "purchase_challenge"); });
}

void AnalyticsService::CharacterSkinPurchase(CharacterId characterId, SkinId skinId, FirmCcy price) {
    // Joins both names with a dot, so the item tells the character as well as the skin.
    Guard(__func__,
          [&] { cloud->VirtualCurrencySpend(price, EnumName(characterId) + "." + EnumName(skinId), "purchase_characterSkin"); });
}

void AnalyticsService::CoinPackPurchase(CoinPackType type, HardCcy price) {
    Guard(__func__, [&] { cloud->VirtualCurrencySpend(price, EnumName(type), "purchase_coinPack"); });
}

void AnalyticsService::CreditPackPurchase(CreditPackType type, HardCcy price) {
    Guard(__func__, [&] { cloud->VirtualCurrencySpend(price, EnumName(type), "purchase_creditPack"); });
}

void AnalyticsService::InsufficientVirtualCcy(const std::string& sku, VirtualCcySpendSite site) {
    Guard(__func__, [&] { cloud->LogEvent("out_of_virtual_currency", {{"item_name", sku}, {"site", site}}); });
}

void AnalyticsService::PowerPackPurchase(PowerPackType type, HardCcy price) {
    Guard(__func__, [&] { cloud->VirtualCurrencySpend(price, EnumName(type), "purchase_powerPack"); });
}

void AnalyticsService::TokenDoublerPackPurchase(TokenDoublerPackType type, ICurrency price) {
    Guard(__func__, [&] { cloud->VirtualCurrencySpend(price, EnumName(type), "purchase_doublerPack"); });
}

void AnalyticsService::TokenDoublerPassPurchase(TokenDoublerPassType type, ICurrency price, int doublersBalance,
                                                int tokensAvailable) {
    Guard(__func__, [&] {
        // Activation is logged before the spend, so it is reported even when the spend call
        // throws.
        LogDoublerPass(type, doublersBalance, tokensAvailable);
        cloud->VirtualCurrencySpend(price, EnumName(type), "purchase_doublerPass");
    });
}

void AnalyticsService::WinStreakShieldPurchase(HardCcy price) {
    Guard(__func__,
          [&] { cloud->VirtualCurrencySpend(price, std::string(WinStreakActiveShield::Sku), "purchase_winStreakShield"); });
}

void AnalyticsService::InterstitialAdWatched(AdPlacement placement) {
    // Interstitials are told to the attribution service alone; false marks the advert as one
    // without a reward.
    Guard(__func__, [&] { attribution->AdWatched(placement, false); });
}

void AnalyticsService::PerformanceBonusPromptAccepted(int p1Score, int p2Score) {
    Guard(__func__, [&] { cloud->LogEvent("performanceBonusPrompt_accepted", {{"score_p1", p1Score}, {"score_p2", p2Score}}); });
}

void AnalyticsService::PerformanceBonusPromptRejected(int p1Score, int p2Score) {
    Guard(__func__, [&] { cloud->LogEvent("performanceBonusPrompt_rejected", {{"score_p1", p1Score}, {"score_p2", p2Score}}); });
}

void AnalyticsService::RewardAdCancelledByUser(AdPlacement placement) {
    // An advert broken off is a cloud event only; AdWatched is not called, so it does not count as
    // watched.
    Guard(__func__, [&] { cloud->LogEvent("rewardAd_cancel", {{"ad_placement", placement}}); });
}

void AnalyticsService::RewardAdWatchedForCoins(AdPlacement placement, SoftCcy reward) {
    Guard(__func__, [&] {
        cloud->VirtualCurrencyEarn(reward, "ad_watch", EnumName(placement));
        // For 50 coins the completion event carries coins_count 50 and then ad_placement.
        LogRewardAdComplete(placement, {{"coins_count", reward.Amount}});
    });
}

void AnalyticsService::RewardAdWatchedForPerformanceBonus(AdPlacement placement) {
    Guard(__func__, [&] { LogRewardAdComplete(placement); });
}

void AnalyticsService::RewardAdWatchedForTokenDoublerPass(AdPlacement placement, TokenDoublerPassType passType,
                                                          int doublersBalance, int tokensAvailable) {
    Guard(__func__, [&] {
        LogDoublerPass(passType, doublersBalance, tokensAvailable);
        LogRewardAdComplete(placement);
    });
}

void AnalyticsService::RewardAdWatchedForTokenDoublers(AdPlacement placement, int reward, int balance) {
    Guard(__func__, [&] {
        AnalyticsParameters doublers{{"doublers_balance", balance}, {"doublers_count", reward}};
        // The list serves two events, so the first gets a copy; moving it here would leave the
        // completion event without its doubler entries.
        cloud->LogEvent("earn_doublers", AnalyticsParameters(doublers));
        LogRewardAdComplete(placement, std::move(doublers));
    });
}

void AnalyticsService::RewardAdWatchedForWinStreakShield(AdPlacement placement) {
    Guard(__func__, [&] { LogRewardAdComplete(placement); });
}

// Not guarded itself: both callers run it inside their own Guard, so a failure also ends their
// remaining steps.
void AnalyticsService::LogDoublerPass(TokenDoublerPassType type, int doublersBalance, int tokensAvailable) {
    cloud->LogEvent("activate_doublerPass",
                    {{"type", type}, {"doublers_balance", doublersBalance}, {"tokens_available", tokensAvailable}});
}

void AnalyticsService::LogRewardAdComplete(AdPlacement placement, AnalyticsParameters reward) {
    // Taken by value so the placement can be added to the caller's entries; with the default empty
    // list it is the only entry.
    reward.emplace_back("ad_placement", placement);
    cloud->LogEvent("rewardAd_complete", std::move(reward));
    // Comes last, so a failed cloud event also keeps the advert from the attribution service.
    attribution->AdWatched(placement, true);
}

} // namespace Quandrel::Games::Vtx
