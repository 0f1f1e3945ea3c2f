/*
 * Sends events and user properties to the cloud analytics adapter. The specific reports go through
 * a LogEvent overload, which puts the player's common figures before the event's own parameters
 * and hands the whole to Send for cropping and delivery. Until Initialise has supplied a profile,
 * events go out without the common figures. SetCurrentScreen remembers the last reported screen so
 * that showing it again sends nothing.
 */
#include "Application/Analytics/CloudAnalytics.h"

#include "Application/Analytics/AnalyticsTexts.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// The service rejects an event with more.
constexpr std::ptrdiff_t MaxParameters = 25;

/// The player's figures that lead every event once the profile is known.
constexpr std::size_t CommonCount = 5;

} // namespace

CloudAnalytics::CloudAnalytics(Ref<ICloudAnalyticsAdapter> adapter, Callback<bool()> isOnboardingComplete)
    : adapter(std::move(adapter)), isOnboardingComplete(std::move(isOnboardingComplete)) {}

// Stores the profile first, so events carry the common figures from here on, then sends each user
// property once. Nothing here watches the profile: a later change has to be sent through the
// matching setter. An empty user id is passed on as no id.
void CloudAnalytics::Initialise(const Ref<UserProfile>& profile, const std::string& userId) {
    userProfile = profile;
    SetUserId(userId.empty() ? std::nullopt : std::optional(userId));
    SetOnboardingStatus(isOnboardingComplete());
    SetSpendStatus(profile->IsSpender());
    SetSpendProfile(profile->SpendProfile());
    SetVipStatus(profile->IsVip(), profile->PurchaseHistory().IsVipEver());
}

void CloudAnalytics::SetOnboardingStatus(bool isComplete) {
    adapter->SetUserProperty("onboarding_status", isComplete ? "complete" : "incomplete");
}

void CloudAnalytics::SetSpendStatus(bool isSpender) {
    adapter->SetUserProperty("spend_status", isSpender ? "spender" : "non_spender");
}

void CloudAnalytics::SetSpendProfile(SpendProfile spendProfile) {
    adapter->SetUserProperty("spend_profile", AnalyticsText(spendProfile));
}

// A current VIP is "current" whatever wasVip says. Otherwise wasVip decides between "former" and
// "never".
void CloudAnalytics::SetVipStatus(bool isVip, bool wasVip) {
    const char* const lapsed = wasVip ? "former" : "never";
    adapter->SetUserProperty("vip_status", isVip ? "current" : lapsed);
}

void CloudAnalytics::LogEvent(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters) {
    // The message sits in a lambda, so it is not formatted unless TryOrLog calls it.
    const auto failure = [&] { return fmt::format("Unable to log cloud analytics event '{}'.", eventName); };
    TryOrLog(logger, failure, [&] {
        // The common figures are gathered inside the guarded block, so a failure while reading the
        // profile is treated like a failure to send.
        AnalyticsParameters all = CommonParameters(parameters.size());
        all.insert(all.end(), parameters);
        Send(eventName, std::move(all));
    });
}

void CloudAnalytics::LogEvent(std::string_view eventName, AnalyticsParameters&& parameters) {
    const auto failure = [&] { return fmt::format("Unable to log cloud analytics event '{}'.", eventName); };
    TryOrLog(logger, failure, [&] {
        AnalyticsParameters all = CommonParameters(parameters.size());
        // This overload is given a vector it may empty, so it moves the parameters out. The other
        // one has to copy, because the elements of an initializer_list are const.
        all.insert(all.end(), std::make_move_iterator(parameters.begin()), std::make_move_iterator(parameters.end()));
        Send(eventName, std::move(all));
    });
}

void CloudAnalytics::Send(std::string_view eventName, AnalyticsParameters all) {
    // Cropping takes from the end, so the common figures survive and the event's own last
    // parameters go. With five figures in front there is room for 20 more: an event with 22 of its
    // own makes 27 and loses its last two.
    if (std::ssize(all) > MaxParameters) {
        logger->Warning(fmt::format("Unable to log event '{}' with {} parameters. Cropping parameters to {}.", eventName,
                                    all.size(), MaxParameters));
        all.erase(all.begin() + MaxParameters, all.end());
    }
    adapter->LogCloudEvent(eventName, all);
}

bool CloudAnalytics::SetCurrentScreen(const std::type_info& screenType) {
    if (curScreenType == std::type_index(screenType)) {
        return true;
    }

    const std::string& screenClass = ShortNameOf(screenType);
    const auto screenName = AnalyticsScreenName(screenClass);
    // A screen without a name leaves curScreenType untouched, so coming back from it to the screen
    // reported before sends no second "screen_view".
    if (!screenName) {
        return false;
    }

    LogEvent("screen_view", {{"screen_name", std::string(*screenName)}, {"screen_class", screenClass}});
    curScreenType = screenType;
    return true;
}

void CloudAnalytics::VirtualCurrencySpend(ICurrency ccy, const std::string& itemName, const std::string& action) {
    LogEvent("spend_virtual_currency",
             {{"item_name", itemName}, {"value", ccy.Amount}, {"virtual_currency_name", ccy.Type}, {"action", action}});
}

void CloudAnalytics::VirtualCurrencyEarn(ICurrency ccy, const std::string& action, const std::optional<std::string>& site) {
    LogEvent("earn_virtual_currency",
             {{"value", ccy.Amount}, {"virtual_currency_name", ccy.Type}, {"action", action}, {"site", site}});
}

void CloudAnalytics::LevelUp(CharacterId characterId, int powerLevel) {
    LogEvent("level_up", {{"character", characterId}, {"level", std::to_string(powerLevel)}});
}

// Counts on the purchase being in the history already, so a count of 1 means that this is the
// first. The explicit copy is needed because LogEvent takes its vector as an rvalue and moves from
// it.
void CloudAnalytics::Try_FirstPurchase(const AnalyticsParameters& purchase) {
    if (userProfile->PurchaseHistory().Count() == 1) {
        LogEvent("firstTime_purchase", AnalyticsParameters(purchase));
    }
}

AnalyticsParameters CloudAnalytics::CommonParameters(std::size_t more) const {
    AnalyticsParameters all;
    if (!userProfile) {
        all.reserve(more);
        return all;
    }

    // CommonCount has to match the number of figures added below for this single allocation to be
    // enough.
    all.reserve(CommonCount + more);
    all.emplace_back("coins_balance", userProfile->Wallet().Soft().Amount);
    all.emplace_back("days_played", userProfile->History().DaysPlayed());
    // Rounds down to whole days, so 2.9 days since registration are reported as 2.
    all.emplace_back("days_since_registration", static_cast<int>(std::floor(userProfile->TimeSinceRegistration().TotalDays())));
    all.emplace_back("gems_balance", userProfile->Wallet().Hard().Amount);
    all.emplace_back("level", userProfile->Level().Number);
    return all;
}

} // namespace Quandrel::Games::Vtx
