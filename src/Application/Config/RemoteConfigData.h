#pragma once

#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx {

/// No remote number of the game is below this: a count, price, level, duration or rating below it has been set by mistake.
inline constexpr double LeastRemoteNumber = 0;

/// The items of a remote text that separates them by vertical bars; none when it is blank.
std::vector<std::string> RemoteItems(std::string_view text);

/// Reads remote values by name. A value that is missing, does not read as its kind, or is a number below the least remote
/// number gives the default.
class IRemoteConfigDataAccessor : public virtual Object {
public:
    virtual bool GetBool(std::string_view name, bool defaultValue) const = 0;
    virtual DateTime GetDateTime(std::string_view name, const std::string& defaultValue) const = 0;
    virtual TimeSpan GetDays(std::string_view name, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view name, float defaultValue) const = 0;
    virtual TimeSpan GetHours(std::string_view name, int defaultValue) const = 0;
    virtual int GetInt(std::string_view name, int defaultValue) const = 0;
    virtual TimeSpan GetMilliseconds(std::string_view name, int defaultValue) const = 0;
    virtual TimeSpan GetMinutes(std::string_view name, int defaultValue) const = 0;
    virtual TimeSpan GetSeconds(std::string_view name, int defaultValue) const = 0;
    virtual std::string GetString(std::string_view name, const std::string& defaultValue) const = 0;
    /// The items of a text that separates them by vertical bars.
    virtual std::vector<std::string> GetStringArray(std::string_view name, const std::string& defaultValue) const = 0;
};

/// Every remote key, with the getter that reads it and its built-in default.
// clang-format off
#define VTX_REMOTE_KEYS(X) \
    X(ad_coinsHome_enabled, GetBool, true) \
    X(ad_coinsHome_reward, GetInt, 250) \
    X(ad_interstitial_enabled, GetBool, true) \
    X(ad_streakShield_enabled, GetBool, true) \
    X(ad_tokenDoublers_enabled, GetBool, true) \
    X(ad_trophyBonus_enabled, GetBool, true) \
    X(characterSelect_rankInfo_minLevel, GetInt, 4) \
    X(first_match_coachs_arena_enabled, GetBool, true) \
    X(first_match_mission_notifications_enabled, GetBool, true) \
    X(freeGift, GetString, "first_star_league") \
    X(freeGift_enabled, GetBool, false) \
    X(freeGift_minLevel, GetInt, 4) \
    X(localNotifications_enabled, GetBool, true) \
    X(matchmaking_botRating_ftue, GetFloat, 0.5f) \
    X(matchmaking_botRating_jnr_exponent_max, GetFloat, 0.43f) \
    X(matchmaking_botRating_jnr_exponent_min, GetFloat, 0.55f) \
    X(matchmaking_botRating_jnr_peakTrophies_max, GetInt, 325) \
    X(matchmaking_botRating_jnr_peakTrophies_min, GetInt, 390) \
    X(matchmaking_botRating_jnr_range_max_max, GetFloat, 1.0f) \
    X(matchmaking_botRating_jnr_range_max_min, GetFloat, 0.0f) \
    X(matchmaking_botRating_jnr_range_min_max, GetFloat, 0.7f) \
    X(matchmaking_botRating_jnr_range_min_min, GetFloat, 0.0f) \
    X(matchmaking_botRating_golden_max, GetFloat, 1.0f) \
    X(matchmaking_botRating_golden_min, GetFloat, 0.5f) \
    X(matchmaking_botRating_pro_max, GetFloat, 0.7f) \
    X(matchmaking_botRating_pro_min, GetFloat, 0.0f) \
    X(offers_global_enabled, GetBool, true) \
    X(offers_global_end, GetDateTime, "2026-01-02 09:00Z") \
    X(offers_global_live, GetBool, false) \
    X(offers_global_special_pack_id, GetString, "SP04") \
    X(popup_inAppReview_enabled, GetBool, true) \
    X(popup_inAppReview_minLevel, GetInt, 5) \
    X(powerPack_shop_minLevel, GetInt, 6) \
    X(rewardAd_lateReward_graceTime, GetMilliseconds, 1000) \
    X(skinEvent_discountPct, GetFloat, 0.2f) \
    X(skinEvent_duration, GetHours, 48) \
    X(skinEvent_enabled, GetBool, true) \
    X(skinEvent_id, GetString, "tennis") \
    X(skinEvent_live, GetBool, false) \
    X(skinEvent_target, GetInt, 12) \
    X(skinShop_hiddenEvents, GetStringArray, "") \
    X(spendProfile_highValueThreshold, GetInt, 30) \
    X(spendProfile_lapsedThreshold, GetHours, 240) \
    X(spendProfile_matchEvaluationCount, GetInt, 10) \
    X(token_timer_duration, GetHours, 2) \
    X(token_timer_duration_ftue, GetMinutes, 120) \
    X(tokens_max, GetInt, 150) \
    X(tokens_per_bonus_tier, GetInt, 400) \
    X(tokens_per_win, GetInt, 15) \
    X(update_available, GetInt, 15) \
    X(update_recommended, GetInt, 7) \
    X(update_required, GetInt, 7) \
    X(welcome_pack_enabled, GetBool, true) \
    X(welcomeParty_duration, GetHours, 24) \
    X(welcomeParty_enabled, GetBool, true) \
    X(welcomeParty_target, GetInt, 10) \
    X(winStreakEvent_cooldown, GetDays, 5) \
    X(winStreakEvent_duration, GetDays, 2) \
    X(winStreakEvent_enabled, GetBool, true) \
    X(winStreakEvent_minLevel, GetInt, 8) \
    X(winStreakEvent_target1, GetInt, 3) \
    X(winStreakEvent_target2, GetInt, 6) \
    X(winStreakEvent_target3, GetInt, 10) \
    X(winStreakShield_duration, GetMinutes, 30) \
    X(winStreakShield_price, GetInt, 5)
// clang-format on

/// The remote values, one getter for each key. Every call reads anew.
class RemoteConfigData : public Object {
public:
    using Value = std::variant<bool, int, float, std::string>;

    explicit RemoteConfigData(Ref<IRemoteConfigDataAccessor> accessor) : accessor(std::move(accessor)) {}

    /// By key. A span is a whole number of its getter's unit, and a date is its text.
    static const std::map<std::string, Value>& DefaultValues();

#define VTX_GETTER(key, getter, defaultValue)                                                                                    \
    auto key() const { return accessor->getter(#key, defaultValue); }
    VTX_REMOTE_KEYS(VTX_GETTER)
#undef VTX_GETTER

private:
    Ref<IRemoteConfigDataAccessor> accessor;
};

using IRemoteConfigData = RemoteConfigData;

} // namespace Quandrel::Games::Vtx
