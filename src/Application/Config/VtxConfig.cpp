/*
 * Assembles the game's settings from the remote values, the GeneralData constants and a few
 * constants of its own. The methods read the remote values when they are called, so two calls can
 * differ if a value changes in between. The tokens per win are read in the constructor instead.
 * Remote texts that name an enumeration value are parsed here, and one that does not parse is
 * logged and then replaced by a fallback or left out.
 */
#include "Application/Config/VtxConfig.h"

#include "Application/Config/RemoteConfigData.h"
#include "Application/Config/RemoteNames.h"
#include "Domain.Static/Generated/GeneralData.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <optional>

namespace Quandrel::Games::Vtx {

namespace {

constexpr char AppleStorePage[] = "https://spinzy.example/store/apple";
constexpr char AndroidStorePage[] = "https://spinzy.example/store/android";
constexpr int BonusTrophies = 4;

// Logs the raw text under the caller's own complaint and returns nothing, which leaves the
// fallback to the caller: SkinEvent puts SkinEventId::None in its place, while HiddenEvents drops
// the item.
std::optional<SkinEventId> ParseSkinEventId(const std::string& text, const std::string& complaint) {
    const auto id = SkinEventNamed(text);
    if (!id) {
        QdLog::Error(complaint, {Arg::String("skin_event_id", text)});
    }
    return id;
}

} // namespace

// In the initialisers, remote means the parameter, which hides the member of that name. It is
// copied and not moved, so reading tokens_per_win through it works whatever the order in which the
// members are declared.
VtxConfig::VtxConfig(QdVersion appVersion, Ref<RemoteConfigData> remote, bool isApplePlatform)
    : appVersion(appVersion), remote(remote), isApplePlatform(isApplePlatform), tokensPerWin(remote->tokens_per_win()) {}

TimeSpan VtxConfig::SeasonDuration() const {
    return GeneralData::SeasonDuration;
}

int VtxConfig::TokensPerBonusTier() const {
    return remote->tokens_per_bonus_tier();
}

// The starting balances, tokens and doublers are built in through GeneralData, while the minimum
// levels and the token maximum can be changed remotely.
UserProfileConfig VtxConfig::Profile() const {
    return {
        .BonusTierReward = BonusTierReward(),
        .CharacterSelectRankInfoMinLevel = remote->characterSelect_rankInfo_minLevel(),
        .InitialFirmCcyBalance = GeneralData::InitialFirmCcyBalance,
        .InitialHardCcyBalance = GeneralData::InitialHardCcyBalance,
        .InitialSoftCcyBalance = GeneralData::InitialSoftCcyBalance,
        .InitialTokenCount = GeneralData::InitialTokenCount,
        .InitialTokenDoublers = GeneralData::InitialTokenDoublers,
        .PowerPackShopMinLevel = remote->powerPack_shop_minLevel(),
        .TokensMax = remote->tokens_max(),
    };
}

// The two spans are read in different units, the first in hours and the second in minutes. Their
// built-in defaults, 2 hours and 120 minutes, are the same length.
TokensConfig VtxConfig::Tokens() const {
    return {.TokenTimerDuration = remote->token_timer_duration(), .TokenTimerDurationFtue = remote->token_timer_duration_ftue()};
}

GlobalOfferConfig VtxConfig::GlobalOffer() const {
    // Read once into a local, so the text that is parsed is also the text that the warning shows.
    const std::string text = remote->offers_global_special_pack_id();
    const auto packId = SpecialPackNamed(text);
    if (!packId) {
        QdLog::Warning("Unrecognized RemoteConfig value",
                       {Arg::String("key", "offers_global_special_pack_id"), Arg::String("value", text)});
        // An offer without a known pack falls back as a whole to the default config; its end time
        // and its flags are not even read.
        return {};
    }
    return {
        .EndTime = remote->offers_global_end(),
        .IsEnabled = remote->offers_global_enabled(),
        .IsLive = remote->offers_global_live(),
        .SpecialPackId = *packId,
    };
}

PowerPointsConfig VtxConfig::PowerPoints() const {
    return {GeneralData::MaxedCharacterProbabilityMult, GeneralData::PowerPointsPerCharacter};
}

// Unlike GlobalOffer, an unknown id does not discard the rest: the event keeps its other remote
// settings and carries SkinEventId::None.
SkinEventConfig VtxConfig::SkinEvent() const {
    return {
        .DiscountPct = remote->skinEvent_discountPct(),
        .Duration = remote->skinEvent_duration(),
        .Enabled = remote->skinEvent_enabled(),
        .Id = ParseSkinEventId(remote->skinEvent_id(), "Unable to parse RemoteConfig SkinEventId.").value_or(SkinEventId::None),
        .Live = remote->skinEvent_live(),
        .Target = remote->skinEvent_target(),
    };
}

// The lapsed threshold is read in hours, so its built-in default of 240 means ten days.
UserSpendProfilerConfig VtxConfig::SpendProfiler() const {
    return {
        .HighValueThreshold = remote->spendProfile_highValueThreshold(),
        .LapsedThreshold = remote->spendProfile_lapsedThreshold(),
        .MatchEvaluationCount = remote->spendProfile_matchEvaluationCount(),
    };
}

WelcomePartyConfig VtxConfig::WelcomeParty() const {
    return {
        .Duration = remote->welcomeParty_duration(),
        .Enabled = remote->welcomeParty_enabled(),
        .PointsRequired = remote->welcomeParty_target(),
    };
}

// The bonuses are built in, while the targets are remote and default to 3, 6 and 10. The units
// differ by key: cooldown and duration are in days, by default 5 and 2, and the shield's duration
// is in minutes, by default 30. The shield's price is a plain remote number that becomes an amount
// of hard currency here.
WinStreakEventConfig VtxConfig::WinStreakEvent() const {
    return {
        .Bonus1 = GeneralData::PowerPointsPerCharacterBonus1,
        .Bonus2 = GeneralData::PowerPointsPerCharacterBonus2,
        .Bonus3 = GeneralData::PowerPointsPerCharacterBonus3,
        .Cooldown = remote->winStreakEvent_cooldown(),
        .Duration = remote->winStreakEvent_duration(),
        .Enabled = remote->winStreakEvent_enabled(),
        .MinLevel = remote->winStreakEvent_minLevel(),
        .ShieldDuration = remote->winStreakShield_duration(),
        .ShieldPrice = HardCcy(remote->winStreakShield_price()),
        .Target1 = remote->winStreakEvent_target1(),
        .Target2 = remote->winStreakEvent_target2(),
        .Target3 = remote->winStreakEvent_target3(),
    };
}

// The platform given to the constructor picks the store page. The three thresholds are release
// numbers, with built-in defaults of 15, 7 and 7.
IAppUpdateConfig VtxConfig::AppUpdate() const {
    return {
        .StoreUrl = isApplePlatform ? AppleStorePage : AndroidStorePage,
        .UpdateAvailableFromReleaseNumber = remote->update_available(),
        .UpdateRecommendedFromReleaseNumber = remote->update_recommended(),
        .UpdateRequiredFromReleaseNumber = remote->update_required(),
    };
}

// The values go by position, so their order has to match the order in which IFreeGiftConfig takes
// them.
IFreeGiftConfig VtxConfig::FreeGift() const {
    return {remote->freeGift_enabled(), remote->freeGift_minLevel()};
}

IInAppReviewConfig VtxConfig::InAppReview() const {
    return {remote->popup_inAppReview_enabled(), remote->popup_inAppReview_minLevel()};
}

// Each pair lists the value of the _min key before that of the _max key, and swapping them would
// still compile. The peak trophies are remote integers and need the casts, because braces do not
// allow an implicit conversion from int to float.
IMatchmakingConfig VtxConfig::Matchmaking() const {
    return {
        .BotRating_Ftue = remote->matchmaking_botRating_ftue(),
        .BotRating_Jnr_Exponent = {remote->matchmaking_botRating_jnr_exponent_min(),
                                   remote->matchmaking_botRating_jnr_exponent_max()},
        .BotRating_Jnr_PeakTrophies = {static_cast<float>(remote->matchmaking_botRating_jnr_peakTrophies_min()),
                                       static_cast<float>(remote->matchmaking_botRating_jnr_peakTrophies_max())},
        .BotRating_Jnr_RangeMax = {remote->matchmaking_botRating_jnr_range_max_min(),
                                   remote->matchmaking_botRating_jnr_range_max_max()},
        .BotRating_Jnr_RangeMin = {remote->matchmaking_botRating_jnr_range_min_min(),
                                   remote->matchmaking_botRating_jnr_range_min_max()},
        .BotRating_Golden_Range = {remote->matchmaking_botRating_golden_min(), remote->matchmaking_botRating_golden_max()},
        .BotRating_Pro_Range = {remote->matchmaking_botRating_pro_min(), remote->matchmaking_botRating_pro_max()},
        .FirstMatchCoachsArenaEnabled = remote->first_match_coachs_arena_enabled(),
        .FirstMatchMissionNotificationsEnabled = remote->first_match_mission_notifications_enabled(),
        .ServeRatingTrophyMax = GeneralData::ServeRatingTrophyMax,
    };
}

// An item that does not parse is logged and skipped, and the others keep their order: if the
// second of three is unreadable, the first and third are returned. Duplicates are kept.
std::vector<SkinEventId> VtxConfig::HiddenEvents() const {
    std::vector<SkinEventId> ids;
    for (const std::string& text : remote->skinShop_hiddenEvents()) {
        if (const auto id = ParseSkinEventId(text, "Unable to parse RemoteConfig SkinEventId for array.")) {
            ids.push_back(*id);
        }
    }
    return ids;
}

bool VtxConfig::SystemNotificationsEnabled() const {
    return remote->localNotifications_enabled();
}

// The reward is a plain remote number, 250 by default, which becomes an amount of soft currency
// here.
IFreeSoftCcyAdConfig VtxConfig::FreeSoftCcyAd() const {
    return {remote->ad_coinsHome_enabled(), SoftCcy(remote->ad_coinsHome_reward())};
}

// Only the switch is remote; the bonus is fixed at 4 trophies in the build.
ITrophyBonusAdConfig VtxConfig::TrophyBonusAd() const {
    return {remote->ad_trophyBonus_enabled(), BonusTrophies};
}

bool VtxConfig::InterstitialAdEnabled() const {
    return remote->ad_interstitial_enabled();
}

bool VtxConfig::TokenDoublersAdEnabled() const {
    return remote->ad_tokenDoublers_enabled();
}

bool VtxConfig::WinStreakShieldAdEnabled() const {
    return remote->ad_streakShield_enabled();
}

// The key is read in milliseconds, so its built-in default of 1000 is one second.
TimeSpan VtxConfig::LateReward_GraceTime() const {
    return remote->rewardAd_lateReward_graceTime();
}

} // namespace Quandrel::Games::Vtx
