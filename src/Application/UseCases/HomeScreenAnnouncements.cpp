/*
 * Works out which announcements the home screen should show now, and in what order. Execute goes
 * through groups of rivals and takes at most one from each; IsDue wraps each question with error
 * logging, and ShouldShow holds the rules. Most rules combine a present condition on the profile
 * or configuration with a look at the history, so an announcement stops being due once its showing
 * is recorded there. Nothing here writes to the history: that is left to whoever shows the
 * announcement.
 */
#include "Application/UseCases/HomeScreenAnnouncements.h"

#include "Application/Config/VtxConfig.h"
#include "Application/UseCases/Avatars.h"
#include "Application/UseCases/PowerPacks.h"
#include "Application/UseCases/SkinEvents.h"
#include "Application/UseCases/VipConversion.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/History/UserHistory.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <optional>

namespace Quandrel::Games::Vtx {

namespace {

constexpr TimeSpan TimeBetweenReviewRequests = TimeSpan::FromHours(48);
constexpr int MinTierForVipPitch = 3;
constexpr int MinLevelForSignInReminder = 21;

// Never shown counts as unseen, and so does a showing before this start, which lets a later run be
// announced again. Last shown on the 1st with a start on the 5th is unseen; shown exactly at the
// start is seen.
bool IsUnseenSince(std::optional<DateTime> lastShown, DateTime startTime) {
    return !lastShown || *lastShown < startTime;
}

bool HasUnseenSkinEvent(const UserProfile& profile) {
    // The history is asked about this event's id, so having seen another skin event does not hide
    // this one.
    const auto& event = profile.SkinEvent().TryGetActive();
    return event && IsUnseenSince(profile.History().LastSkinEventShownFor(event->Id), event->StartTime);
}

bool HasUnseenWinStreakEvent(const UserProfile& profile) {
    const auto& event = profile.WinStreakEvent().TryGetActive();
    // Unlike skin events, these share one time for all events, so only the start time tells a new
    // event from one already seen.
    return event && IsUnseenSince(profile.History().LastWinStreakEventHsa(), event->StartTime);
}

bool HasUnseenGlobalOffer(const UserProfile& profile) {
    const auto offer = profile.TryGetGlobalOffer();
    return offer && IsUnseenSince(profile.History().LastSpecialPackOfferShownFor(offer->Id), offer->StartTime);
}

bool HasUnseenLocalOffer(const UserProfile& profile, SpecialPackType id) {
    // No start time is compared here, so a local offer that has been shown once is not announced
    // again, even if it becomes active anew.
    return profile.TryGetActiveOffer(id) && !profile.History().LastSpecialPackOfferShownFor(id);
}

bool IsUnseenThisSeason(const UserProfile& profile, VipConversionType type) {
    // Compares season numbers rather than times: shown in season 4, a type is unseen again from
    // season 5. Each type is tracked on its own.
    return profile.History().LastVipConversionHsa(type) < profile.SeasonNum();
}

bool HasMuchToLose(const UserProfile& profile) {
    // A spender qualifies at level 1; other players qualify from level 21.
    return profile.IsSpender() || profile.Level().Number >= MinLevelForSignInReminder;
}

} // namespace

std::vector<HomeScreenAnnouncement> AppRequestsHomeScreenAnnouncements::Execute(bool hasNegativeSentiment) {
    using enum HomeScreenAnnouncement;

    // Taken once for all the rules rather than by each: every announcement is asked about each time home is built.
    const Ref<UserProfile> profile = Profile();
    // Handed down with the profile so that the rules need not fetch either of them again.
    const Ref<IQdLogger> logger = Logger();

    std::vector<HomeScreenAnnouncement> due;
    const auto addFirstDue = [&](std::initializer_list<HomeScreenAnnouncement> rivals) {
        // The list is in order of priority and the search stops at the first that is due, so later
        // rivals are not even evaluated.
        const auto first =
            std::ranges::find_if(rivals, [&](auto rival) { return IsDue(rival, *profile, logger, hasNegativeSentiment); });
        if (first != rivals.end()) {
            due.push_back(*first);
        }
    };

    addFirstDue({FreeGift_FirstStarLeague});
    // The reminder comes first, so when both are due the welcome party itself is held back.
    addFirstDue({Event_WelcomePartyReminder, Event_WelcomeParty});
    addFirstDue({Event_SkinEvent});
    addFirstDue({Event_WinStreak});
    // One group, so these compete for a single place: while a review request is due, no offer or
    // VIP pitch below it appears.
    addFirstDue({InAppReview, PowerPackShopUnlocked, GlobalOffer, LocalOffer_WelcomeOffer, LocalOffer_StarPack,
                 VipConversion_SeasonStart, VipConversion_MaxTier, VipConversion_FinalDay, SignInReminder});
    return due;
}

bool AppRequestsHomeScreenAnnouncements::IsDue(HomeScreenAnnouncement announcement, const UserProfile& profile,
                                               const Ref<IQdLogger>& logger, bool hasNegativeSentiment) const {
    // Every announcement is asked about each time the home screen is built, so the failure's text is made only on failure.
    const auto failure = [&] {
        return fmt::format("Unable to AppRequestsHomeScreenAnnouncements.ShouldShow_{}.", EnumName(announcement));
    };
    // The rule runs inside TryOrLog, so its exception is logged under the announcement's own name.
    return TryOrLog(logger, failure, [&] { return ShouldShow(announcement, profile, logger, hasNegativeSentiment); });
}

bool AppRequestsHomeScreenAnnouncements::ShouldShow(HomeScreenAnnouncement announcement, const UserProfile& profile,
                                                    const Ref<IQdLogger>& logger, bool hasNegativeSentiment) const {
    const UserHistory& history = profile.History();

    switch (announcement) {
        using enum HomeScreenAnnouncement;
    case FreeGift_FirstStarLeague:
        return Use<AppRequestsFreeGiftStatus>()->Execute().IsAvailable && !history.LastFreeGiftShownHsa();
    case Event_WelcomePartyReminder:
        // The history is checked first, so once the reminder has been shown the party's status is
        // no longer worked out.
        return !history.ShownWelcomePartyEventReminder() && Use<AppRequestsWelcomePartyStatus>()->Execute().IsReadyToCollect;
    case Event_WelcomeParty: return !history.ShownWelcomePartyEvent() && Use<AppRequestsWelcomePartyStatus>()->Execute().IsActive;
    case Event_SkinEvent: return HasUnseenSkinEvent(profile);
    case Event_WinStreak: return HasUnseenWinStreakEvent(profile);
    case InAppReview: return ShouldShow_InAppReview(profile, logger, hasNegativeSentiment);
    case PowerPackShopUnlocked:
        // Buying a power pack ends this announcement even if it was never shown, since the player
        // has then found the shop.
        return Use<CanUserPurchasePowerPacks>()->Execute() && !profile.PurchaseHistory().HasPurchasedPowerPack() &&
               !history.ShownPowerPackShopUnlockedHsa();
    case GlobalOffer: return HasUnseenGlobalOffer(profile);
    case LocalOffer_WelcomeOffer: return HasUnseenLocalOffer(profile, SpecialPacks::Welcome);
    case LocalOffer_StarPack: return HasUnseenLocalOffer(profile, SpecialPacks::StarPack);
    case VipConversion_SeasonStart:
        // The tier minimum applies to this pitch alone; the other two rely on VipConversionStatus
        // for their conditions.
        return profile.SeasonTier().Number >= MinTierForVipPitch && !profile.IsVip() &&
               IsUnseenThisSeason(profile, VipConversionType::Standard);
    case VipConversion_MaxTier:
        return IsUnseenThisSeason(profile, VipConversionType::MaxTier) && Use<VipConversionStatus>()->IsConvertible_MaxTier();
    case VipConversion_FinalDay:
        return IsUnseenThisSeason(profile, VipConversionType::FinalDay) && Use<VipConversionStatus>()->IsConvertible_FinalDay();
    case SignInReminder:
        return !Resolve<IAuthenticator>()->IsRegistered() && !history.LastSignInReminderHsa() && HasMuchToLose(profile);
    // None is never due. With no default label, the compiler can warn when a new announcement has
    // no case here.
    case None: break;
    }
    return false;
}

bool AppRequestsHomeScreenAnnouncements::ShouldShow_InAppReview(const UserProfile& profile, const Ref<IQdLogger>& logger,
                                                                bool hasNegativeSentiment) const {
    const auto review = Config()->InAppReview();
    const auto lastShown = profile.History().LastInAppReviewRequest();
    // A gap of exactly 48 hours is enough, and a player who was never asked passes at once.
    const bool notShownRecently = !lastShown || UtcClock::Now() - *lastShown >= TimeBetweenReviewRequests;
    const bool levelHighEnough = profile.Level().Number >= review.MinLevel;
    // All the conditions are worked out beforehand rather than short-circuited, so the debug entry
    // can show every one that failed. Negative sentiment holds back only this announcement.
    const bool shouldShow = review.Enabled && !hasNegativeSentiment && notShownRecently && levelHighEnough;

    // Asked each time the home screen is built, and written only to a log that takes debug lines.
    logger->Log(LogSeverity::Debug, "Evaluating ShouldShow_InAppReview", [&] {
        return Args{Arg::Bool("should_show", shouldShow),
                    Arg::Bool("enabled", review.Enabled),
                    Arg::Bool("has_negative_sentiment", hasNegativeSentiment),
                    Arg::Bool("level_high_enough", levelHighEnough),
                    Arg::Bool("not_shown_recently", notShownRecently),
                    Arg::DateTime("last_shown", lastShown.value_or(DateTime::MinValue))};
    });
    return shouldShow;
}

} // namespace Quandrel::Games::Vtx
