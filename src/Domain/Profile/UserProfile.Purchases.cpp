/*
 * Carries out two kinds of purchase. Those the store has already charged for go through
 * RecordStorePurchase, which writes the history and lets the spend profiler react; their summaries
 * pair the spend profile before and after. The others are paid from the wallet: they call
 * TrySpend, directly or through PayForDailyProduct, and hand over the goods only when no shortfall
 * comes back. Checks that throw stand before the payment, so a refused purchase costs nothing.
 * Nothing is saved here; changes are only marked until Save is called.
 */
#include "Domain/Profile/UserProfile.h"

#include "Domain/DomainExceptions.h"
#include "Domain/DomainMessages.h"
#include "Domain/Events/WinStreakActiveEvent.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/Clock.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx {

PurchaseAdBlockSummary UserProfile::PurchaseAdBlock(const AdBlock& adBlock, const std::optional<Money>& price) {
    // The player has paid, so the purchase must be saved even when the inventory has no use for it.
    VeryDirty();
    // Read before the sale is recorded, because recording it can move the player to another
    // profile; the summary pairs this value with the one read at the end.
    const auto oldSpendProfile = SpendProfile();

    // Stays empty when the ad block was added. Otherwise it travels with the history entry, so the
    // record shows a paid product that the inventory turned down.
    std::optional<std::string> comment;
    if (!inventory.TryAddAdBlock(adBlock.Type, UtcClock::Now())) {
        QdLog::Error("Unable to add purchased AdBlock to the Inventory.", {Arg::Enum("ad_block", adBlock.Type)});
        comment = "Inventory add fail.";
    }

    RecordStorePurchase(ProductType::AdBlock, adBlock.ProductId, price, std::move(comment));
    return {.SpendProfile = {oldSpendProfile, SpendProfile()}};
}

PurchaseGemPackSummary UserProfile::PurchaseGemPack(const GemPack& gemPack, const std::optional<Money>& price) {
    // This stronger mark lifts the combined cleanliness above Dirty, so the next Save asks for an
    // important write.
    VeryDirty();
    const auto oldSpendProfile = SpendProfile();
    const HardCcy oldGems = wallet.Hard();

    // With 40 gems held and a Total of 500, the summary's HardCcyBalance becomes {40, 540}.
    wallet.AddHard(HardCcy{gemPack.Total}, fmt::format("Purchase gem pack: {}", EnumName(gemPack.Type)));
    RecordStorePurchase(ProductType::GemPack, gemPack.ProductId, price);
    return {.HardCcyBalance = {oldGems, wallet.Hard()}, .SpendProfile = {oldSpendProfile, SpendProfile()}};
}

PurchaseSeasonVipSummary UserProfile::PurchaseSeasonVip(const SeasonVip& seasonVip, const std::optional<Money>& price) {
    // PurchaseVipStatus takes no season number and acts on the running season, so a product for
    // season 4 has to be refused here while season 5 runs.
    if (seasonVip.SeasonNum != SeasonNum()) {
        throw QdInvalidOperationException(fmt::format(
            "Unable to purchase VIP status for a different season. Current:{}. Requested:{}", SeasonNum(), seasonVip.SeasonNum));
    }

    const auto oldSpendProfile = SpendProfile();
    auto vip = season.PurchaseVipStatus();
    RecordStorePurchase(ProductType::SeasonVip, seasonVip.ProductId, price);
    // The daily challenges get a fresh draw: the league, the characters and the season challenge
    // ids to avoid.
    dailyChallenges.SeasonVipPurchased(DailyChallengeDraw());

    return {
        .CollectablePremiumRewardTiers = std::move(vip.CollectablePremiumRewardTiers),
        .SeasonNum = vip.SeasonNum,
        .SpendProfile = {oldSpendProfile, SpendProfile()},
    };
}

PurchaseSpecialPackSummary UserProfile::PurchaseSpecialPack(const SpecialPack& specialPack, const std::optional<Money>& price) {
    VeryDirty();
    const auto oldSpendProfile = SpendProfile();
    // A copy, since the wallet changes below and the summary needs the balances from before.
    const WalletState oldBalances = wallet.State();

    const std::string reason = fmt::format("Purchase special pack: {}", EnumName(specialPack.Type));
    wallet.AddFirm(specialPack.FirmCcy, reason);
    wallet.AddHard(specialPack.HardCcy, reason);
    wallet.AddSoft(specialPack.SoftCcy, reason);
    // The result is ignored: an avatar already owned is no reason to stop a paid pack, and it is
    // selected either way. Adding comes first, so that a new avatar is owned by the time it is
    // selected.
    inventory.TryAddAvatar(specialPack.AvatarId);
    inventory.SelectAvatar(specialPack.AvatarId);

    // The balances are read before the power pack is opened, so currency from that pack shows only
    // in summary.PowerPack. With 100 soft held, a SoftCcy of 50 and a power pack paying 20,
    // SoftCcyBalance is {100, 150} while the wallet ends at 170. The token doublers are added
    // inside this initializer.
    PurchaseSpecialPackSummary summary{
        .AvatarId = specialPack.AvatarId,
        .FirmCcyBalance = {oldBalances.Firm, wallet.Firm()},
        .HardCcyBalance = {oldBalances.Hard, wallet.Hard()},
        .SoftCcyBalance = {oldBalances.Soft, wallet.Soft()},
        .TokenDoublers = AddTokenDoublers(specialPack.TokenDoublers).TokenDoublerCount,
    };
    if (specialPack.PowerPack) {
        summary.PowerPack = OpenPowerPack(services->PowerPacks->Item(*specialPack.PowerPack), "Special Pack");
    }

    RecordStorePurchase(ProductType::SpecialPack, specialPack.ProductId, price);
    offers.Purchase(specialPack.ProductId);
    // Filled in last, once RecordStorePurchase has had its chance to move the profile.
    summary.SpendProfile = {oldSpendProfile, SpendProfile()};
    return summary;
}

Bought<PurchaseAvatarSummary> UserProfile::PurchaseAvatar(AvatarId avatarId, FirmCcy price) {
    const std::string name = EnumName(avatarId);
    // Ownership throws only when the wallet could pay. With a price of 100 and 60 credits held, an
    // owned avatar skips this throw and comes back as the shortfall {100, 60}.
    if (wallet.CanAfford(price) && inventory.HasAvatar(avatarId)) {
        throw QdInvalidOperationException(
            fmt::format("Unable to purchase Avatar {}. The Avatar is already in the Inventory.", name));
    }

    const FirmCcy oldCredits = wallet.Firm();
    // A value here means failure: TrySpend returns an empty optional when it has paid. The wallet
    // purchases below read the same way.
    if (const auto shortfall = TrySpend(price, "Purchase avatar: " + name)) {
        return std::unexpected(*shortfall);
    }
    inventory.TryAddAvatar(avatarId);
    purchaseHistory.Add(ProductType::Avatar, name, price);
    return PurchaseAvatarSummary{.FirmCcyBalance = {oldCredits, wallet.Firm()}};
}

Bought<PurchaseCoinPackSummary> UserProfile::PurchaseCoinPack(const CoinPack& coinPack) {
    const WalletState old = wallet.State();
    const std::string name = EnumName(coinPack.Type);
    const std::string reason = "Purchase coin pack: " + name;

    if (const auto shortfall = TrySpend(coinPack.Price, reason)) {
        return std::unexpected(*shortfall);
    }
    // The goods carry the same reason as the payment, so the two can be matched. With 30 hard and
    // 200 soft held, a hard price of 10 and a Total of 500 give the balances {30, 20} and {200,
    // 700}.
    wallet.AddSoft(SoftCcy{coinPack.Total}, reason);
    purchaseHistory.Add(ProductType::CoinPack, name, coinPack.Price);
    return PurchaseCoinPackSummary{.HardCcyBalance = {old.Hard, wallet.Hard()}, .SoftCcyBalance = {old.Soft, wallet.Soft()}};
}

// Works as PurchaseCoinPack does, but pays out firm currency, which is what PurchaseAvatar and
// PurchaseSkin take as their price.
Bought<PurchaseCreditPackSummary> UserProfile::PurchaseCreditPack(const CreditPack& creditPack) {
    const WalletState old = wallet.State();
    const std::string name = EnumName(creditPack.Type);
    const std::string reason = "Purchase credit pack: " + name;

    if (const auto shortfall = TrySpend(creditPack.Price, reason)) {
        return std::unexpected(*shortfall);
    }
    wallet.AddFirm(FirmCcy{creditPack.Total}, reason);
    purchaseHistory.Add(ProductType::CreditPack, name, creditPack.Price);
    return PurchaseCreditPackSummary{.HardCcyBalance = {old.Hard, wallet.Hard()}, .FirmCcyBalance = {old.Firm, wallet.Firm()}};
}

Bought<PurchasePowerPackSummary> UserProfile::PurchasePowerPack(const PowerPack& powerPack) {
    const std::string name = EnumName(powerPack.Type);
    if (const auto shortfall = TrySpend(powerPack.Price, "Purchase power pack: " + name)) {
        return std::unexpected(*shortfall);
    }
    // Only the payment is put in the history; what the pack yields goes to the wallet, the
    // inventory and the returned summary.
    purchaseHistory.Add(ProductType::PowerPack, name, powerPack.Price);
    return OpenPowerPack(powerPack, "Purchase power pack");
}

Bought<void> UserProfile::PurchaseSkin(CharacterId characterId, SkinId skinId, FirmCcy price) {
    // Both checks throw rather than return a shortfall, because they concern what the player owns
    // and not what the wallet holds. They also mean that TryAddSkin at the end meets an owned
    // character without that skin.
    const InventoryCharacter* character = inventory.TryGetCharacterById(characterId);
    if (!character) {
        throw QdException("Unable to purchase character skin. The character is not in the inventory.");
    }
    if (character->HasSkin(skinId)) {
        throw QdException("Unable to purchase character skin. The character already has the skin.");
    }

    const std::string name = fmt::format("{}.{}", EnumName(characterId), EnumName(skinId));
    if (const auto shortfall = TrySpend(price, "Purchase skin: " + name)) {
        return std::unexpected(*shortfall);
    }
    // Marked only after the payment, so a shortfall does not cause an important save.
    VeryDirty();
    purchaseHistory.Add(ProductType::CharacterSkin, name, price);
    inventory.TryAddSkin(characterId, skinId);
    return {};
}

Bought<PurchaseTokenDoublerPackSummary> UserProfile::PurchaseTokenDoublerPack(const TokenDoublerPack& pack) {
    // Price is optional, so it is tested before the dereference below.
    if (!pack.Price) {
        throw QdInvalidOperationException(
            fmt::format("Unable to PurchaseTokenDoublerPack. Pack {} has no price.", EnumName(pack.Type)));
    }

    if (const auto shortfall =
            PayForDailyProduct(ProductType::TokenDoublerPack, EnumName(pack.Type), *pack.Price, "token doubler pack")) {
        return std::unexpected(*shortfall);
    }
    return AddTokenDoublers(pack.Total);
}

Bought<PurchaseTokenDoublerPassSummary> UserProfile::PurchaseTokenDoublerPass(const TokenDoublerPass& pass) {
    if (!pass.Price) {
        throw QdInvalidOperationException(
            fmt::format("Unable to PurchaseTokenDoublerPass. Pass {} has no price.", EnumName(pass.Type)));
    }

    if (const auto shortfall =
            PayForDailyProduct(ProductType::TokenDoublerPass, EnumName(pass.Type), *pass.Price, "token doubler pass")) {
        return std::unexpected(*shortfall);
    }
    // A bought pass is granted by the same method as a gifted one.
    return RewardTokenDoublerPass(pass);
}

Bought<PurchaseWinStreakShieldSummary> UserProfile::PurchaseWinStreakShield() {
    // Must precede the dereference of the active event for its price. RewardWinStreakShield makes
    // the same test again, but by then the price would have been spent.
    if (!winStreakEvent.IsActive()) {
        throw QdInvalidOperationException("Unable to purchase win streak shield. Win streak event is not active.");
    }

    const HardCcy price = winStreakEvent.TryGetActive()->Shield.Price;
    if (const auto shortfall = TrySpend(price, "Purchase win streak shield")) {
        return std::unexpected(*shortfall);
    }
    purchaseHistory.Add(ProductType::WinStreakShield, std::string(WinStreakActiveShield::Sku), price);
    return PurchaseWinStreakShieldSummary{.EndTime = RewardWinStreakShield().EndTime, .Price = price};
}

Bought<UnlockChallengeSummary> UserProfile::UnlockChallenge_Daily(std::string_view challengeId) {
    // Both refusals come before the payment, so a challenge that has no cost or is already open is
    // not charged for.
    const auto cost = dailyChallenges.GetCost(challengeId);
    if (!cost) {
        QdLog::Warning("Attempting to unlock challenge with no cost.", {Arg::String("challengeId", challengeId)});
        throw QdInvalidOperationException("Unable to unlock challenge with no cost.");
    }
    if (!dailyChallenges.GetActiveChallenge(challengeId).IsLocked) {
        throw QdInvalidOperationException("Unable to unlock challenge that is already unlocked.");
    }

    if (const auto shortfall = TrySpend(*cost, fmt::format("Unlock challenge: {}", challengeId))) {
        return std::unexpected(*shortfall);
    }
    return UnlockChallengeSummary{.Cost = *cost, .UnlockedChallenge = dailyChallenges.Unlock(challengeId)};
}

Bought<UpgradeCharacterSummary> UserProfile::UpgradeCharacter(CharacterId characterId) {
    // The cost is peeked before the upgrade, so the price paid belongs to the step about to be
    // taken and not to the one after it.
    const SoftCcy cost = inventory.PeekCharacterUpgrade(characterId).Cost;
    if (const auto shortfall = TrySpend(cost, fmt::format("Upgrade character: {}", EnumName(characterId)))) {
        return std::unexpected(*shortfall);
    }

    const CharacterUpgradeSummary upgrade = inventory.UpgradeCharacter(characterId);
    // Broadcast after the upgrade, so a listener that reads the profile finds the character
    // already upgraded.
    services->Bus->Broadcast(CharacterUpgraded{});
    return UpgradeCharacterSummary{.Cost = cost, .InvCharacter = upgrade.Character, .PowerLevel = upgrade.PowerLevel};
}

// Asks with the enum's name, the same key that PayForDailyProduct checks and adds.
bool UserProfile::IsProductPurchaseRestricted(TokenDoublerPackType type) const {
    return purchaseGovenor.IsRestricted(EnumName(type));
}

bool UserProfile::IsProductPurchaseRestricted(TokenDoublerPassType type) const {
    return purchaseGovenor.IsRestricted(EnumName(type));
}

// Turns the wallet's yes or no into an optional: empty when paid, otherwise the price beside the
// balance in that currency. A price of 100 against a balance of 60 gives {100, 60}.
std::optional<Shortfall> UserProfile::TrySpend(ICurrency price, std::string reason) {
    if (wallet.TrySpend(price, std::move(reason))) {
        return std::nullopt;
    }
    return Shortfall{.Cost = price, .Available = wallet.Get(price.Type)};
}

void UserProfile::RecordStorePurchase(ProductType type, std::string productId, const std::optional<Money>& price,
                                      std::optional<std::string> comment) {
    // The profiler is told only when AddStorePurchase returns true, and only after the entry is
    // written, since it is constructed from this same history.
    if (purchaseHistory.AddStorePurchase(type, std::move(productId), price, std::move(comment))) {
        spendProfiler.UserSpentMoney();
    }
}

// Checks the restriction, takes the payment, then restricts the product. The name is the key for
// the restriction and the history; the noun only fills the messages.
std::optional<Shortfall> UserProfile::PayForDailyProduct(ProductType type, std::string_view name, ICurrency price,
                                                         std::string_view noun) {
    if (purchaseGovenor.IsRestricted(name)) {
        throw ProductPurchaseRestrictedException(fmt::format("Purchasing the {} is currently restricted.", noun));
    }

    if (auto shortfall = TrySpend(price, fmt::format("Purchase {}: {}", noun, name))) {
        return shortfall;
    }
    // Added only after a successful payment, so a shortfall leaves the product open for another
    // try the same day.
    purchaseGovenor.Add(name);
    purchaseHistory.Add(type, std::string(name), price);
    return std::nullopt;
}

} // namespace Quandrel::Games::Vtx
