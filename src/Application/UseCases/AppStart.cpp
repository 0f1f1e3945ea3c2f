/*
 * Takes the app from launch to a running session in two halves: loading the stored profile, then
 * starting its session. No stored profile leads to the new-user path, which signs out, sets local
 * data aside and builds a league and a profile. A stored one has its league loaded, its season
 * advanced if that is due and its session begun. Both paths meet in StartServices, which hands the
 * profile to analytics, the store, ads and notifications before it broadcasts UserProfileReady.
 * Starting season 2 by hand runs the same AppStartsNewSeason step as an automatic advance.
 */
#include "Application/UseCases/AppStart.h"

#include "Application/IAnalytics.h"
#include "Application/Messages/ProfileMessages.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/Services/IUserBehaviourSink.h"
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/Services/StoreSocial.h"
#include "Application/StarLeague/LocalStarLeague.h"
#include "Application/Storage/ProfileStorage.h"
#include "Application/Storage/StarLeagueStorage.h"
#include "Application/UseCases/Reports.h"
#include "Application/UseCases/StarLeague.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileFactory.h"
#include "Domain/Seasons/SeasonManager.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace Quandrel::Games::Vtx {

namespace {

Ref<IQdLogger> StartLog() {
    return QdLog::GetForType<AppStarts>();
}

// The season 2 use cases call this before they do any work, so a player already in season 2 gets
// the exception with nothing changed. The use case's name serves only the message.
void RequireSeason1(const UserProfile& profile, std::string_view useCase) {
    if (profile.SeasonNum() != 1) {
        throw QdInvalidOperationException(fmt::format("Unable to {} - invalid season num {}.", useCase, profile.SeasonNum()));
    }
}

} // namespace

Task<> AppStarts::ExecuteAsync() {
    co_await StartSessionAsync(co_await LoadProfileAsync());
}

Task<Ref<UserProfile>> AppStarts::LoadProfileAsync() {
    try {
        StartLog()->Info("AppStarts.ExecuteAsync");
        // Each entry is told to read ahead before the load begins. An exception from one of them
        // ends the start just as a failed load does.
        for (const Ref<IReadAheadAtSessionStart>& entry : ResolveAll<IReadAheadAtSessionStart>()) {
            entry->ReadAhead();
        }
        Ref<UserProfile> stored = co_await Resolve<ILoadUserProfile>()->ExecuteAsync();
        StartLog()->Info(stored ? "UserProfile load complete. Found: True" : "UserProfile load complete. Found: False");
        co_return stored;
    } catch (const UnsupportedUserProfileVersion& unsupported) {
        // Both version numbers are reported and the exception goes on to the caller. Returning
        // null instead would send this player down the new-user path, which sets the local data
        // aside.
        Analytics()->UnsupportedProfileVersion(unsupported.DtoVersion, unsupported.MaxSupportedVersion);
        throw;
    } catch (...) {
        StartLog()->Error("Unable to execute AppStarts.", std::current_exception());
        throw;
    }
}

Task<> AppStarts::StartSessionAsync(Ref<UserProfile> stored) {
    try {
        // A new player's data is set aside in the frame that found none, before anything else is written. Converting a
        // stored profile takes much of the frame that reads it: its session starts in the next one, and its services in
        // the one after that.
        if (!stored) {
            co_await StartServices(StartForNewUser());
            co_return;
        }
        co_await Task<>::Yield();
        StartForExistingUser(stored);
        co_await Task<>::Yield();
        co_await StartServices(stored);
    } catch (...) {
        StartLog()->Error("Unable to execute AppStarts.", std::current_exception());
        throw;
    }
}

Task<> AppStarts::StartServices(Ref<UserProfile> profile) {
    Use<AppEnsuresUserSignedIn>()->Execute();
    Analytics()->Initialise(profile, Resolve<IAuthenticator>()->UserId());
    Resolve<IStoreSocialService>()->Initialise(profile);
    Use<AppRequestsStateOfTheWorld>()->Execute().SurfaceErrors();

    // These two are awaited in turn and the broadcast comes last, so listeners receive the profile
    // only after both have started, and not at all if either throws.
    co_await Resolve<IAdsInitialiser>()->StartNewSession(profile);
    co_await Resolve<ISystemNotifications>()->StartNewSession(profile);
    Resolve<IMessageBus>()->Broadcast(UserProfileReady{profile});
}

void AppStarts::StartForExistingUser(const Ref<UserProfile>& profile) {
    try {
        StartLog()->Info("AppStarts_ForExistingUser");
        StartLog()->Info(fmt::format("Initialising seasonManager to season: {}.", profile->SeasonNum()));
        // The manager has to know the profile's season before AppStartsForExistingUser runs,
        // because that step asks it whether to advance from there.
        Resolve<ISeasonManager>()->Initialise(profile->SeasonNum());
        Use<AppStartsForExistingUser>()->Execute(*profile);
    } catch (...) {
        StartLog()->Error("Unable to start for existing user.", std::current_exception());
        throw;
    }
}

Ref<UserProfile> AppStarts::StartForNewUser() {
    StartLog()->Info("AppStarts_ForNewUser");
    StartLog()->Info("Signing the user out.");
    // StartServices checks later for a signed-in user, so after this a new player gets a fresh
    // guest sign-in rather than the previous account.
    Resolve<IAuthenticator>()->SignOut();

    StartLog()->Info("Setting aside all local data.");
    // Must come before AppStartsForNewUser, which saves a new league and profile; run after it,
    // this would set those aside as well.
    Resolve<ISetAsideLocalData>()->Execute();

    StartLog()->Info("Initialising seasonManager to season: 1.");
    Resolve<ISeasonManager>()->Initialise(1);
    return Use<AppStartsForNewUser>()->Execute();
}

void AppStartsForExistingUser::Execute(UserProfile& profile) {
    try {
        StartLog()->Info("Loading local StarLeague.");
        // The league is put in the store before the season and session steps, so whatever they run
        // can find it there.
        Resolve<ILocalStarLeagueStore>()->Store(Resolve<ILoadLocalStarLeague>()->Execute());

        // The season goes first so that the session begins in the new one. AppStartsNewSeason does
        // not save, so the save in StartSession is what keeps the season change too.
        AdvanceSeason(profile);
        StartSession(profile);
    } catch (...) {
        StartLog()->Error("Unable to execute AppStartsForExistingUser.", std::current_exception());
        throw;
    }
}

void AppStartsForExistingUser::AdvanceSeason(UserProfile& profile) {
    StartLog()->Info("Attempting to advance season.");
    // A null result means that the season stays as it is and nothing is reported.
    if (const Season* season = Resolve<ISeasonManager>()->TryAdvance(profile.SeasonElapsed())) {
        StartLog()->Info(fmt::format("Season advanced to: {}", season->Number));
        Use<AppStartsNewSeason>()->Execute(profile, *season);
    }
}

void AppStartsForExistingUser::StartSession(UserProfile& profile) {
    // Read before StartNewSession, which may reset the daily challenges: the event below has to
    // report the ones that expired, not their replacements.
    const auto challengesBefore = profile.Challenges_Daily().Actives();
    const auto session = profile.StartNewSession();
    // Saved before the analytics and the sinks are told, so a failure in one of those does not
    // lose the new session or season.
    profile.Save();
    StartLog()->Info("UserProfile saved.");

    if (session.ChallengesReset) {
        Analytics()->ChallengesExpired(challengesBefore, profile.League());
    }

    const auto behaviourSink = Resolve<IUserBehaviourSink>();
    // A second session on the same day skips this block and reaches only StartNewSession below. On
    // a new day the sink hears of the day before the session.
    if (session.NewDayStarted) {
        behaviourSink->StartNewDay();
        Resolve<IAdsRegulatorSink>()->StartNewDay();
    }
    behaviourSink->StartNewSession();
}

Ref<UserProfile> AppStartsForNewUser::Execute() {
    try {
        const auto league = Resolve<ILocalStarLeagueFactory>()->Create();
        league->Save();
        Resolve<ILocalStarLeagueStore>()->Store(league);

        Resolve<IVipStatusTracker>()->StartForNewUser();
        const auto profile = Resolve<IUserProfileFactory>()->Create();
        // The first session starts before the first save, so the profile is stored with its
        // session already begun.
        profile->StartNewSession();
        profile->Save();
        return profile;
    } catch (...) {
        LogStandardError();
        throw;
    }
}

void AppStartsNewSeason::Execute(UserProfile& profile, const Season& newSeason) {
    // The profile has already moved on when the events are sent, so what they need to know about
    // the change comes back in the summary.
    const auto summary = profile.StartNewSeason(newSeason);
    Resolve<IVipStatusTracker>()->StartNewSeason(newSeason.Number);

    Analytics()->SeasonStart(newSeason.Number, summary.WasVip);
    ReportTierUp(*Analytics(), profile);
    if (summary.TrophiesRebalanced) {
        Analytics()->TrophiesReset(newSeason.Number);
    }
}

void AppEnsuresUserSignedIn::Execute() {
    Guarded([&] {
        const auto signIn = Resolve<ISignInAnonymously>();
        if (signIn->IsAuthenticated()) {
            return;
        }
        // The continuation captures nothing, so it does not depend on this use case still being
        // alive when the sign-in ends. A cancelled sign-in is neither successful nor faulted and
        // logs nothing.
        signIn->SignInAnonymously_UntilSuccessful().ContinueOnCallingThread([](const Task<>& ended) {
            if (ended.IsCompletedSuccessfully()) {
                Logger()->Info("User signed in anonymously.");
            } else if (ended.IsFaulted()) {
                Logger()->Error("Unable to sign in anonymously.", ended.Exception());
            }
        });
    });
}

Season2StartVerificationSummary AppRequestsSeason2StartVerification::Execute() {
    const auto profile = Profile();
    RequireSeason1(*profile, "AppRequestsSeason2StartVerification");
    return {.HasRewardsPending = profile->HasPendingSeasonRewards(), .ShouldPromptForVipConversion = !profile->IsVip()};
}

void UserRequestsStartSeason2::Execute() {
    const auto profile = Profile();
    RequireSeason1(*profile, "UserRequestsStartSeason2");

    const Season& season = Resolve<ISeasonRepo>()->Item(2);
    // The profile is changed and saved before the season manager moves. If either step throws, the
    // manager still stands at season 1, in line with what is stored.
    Use<AppStartsNewSeason>()->Execute(*profile, season);
    profile->Save();

    Resolve<ISeasonManager>()->ManuallyAdvance(season);
    // The refresh time is read after the change, so the notifications are given the one that
    // applies in season 2.
    Resolve<ISystemNotifications>()->SeasonStarted(season.Number, profile->SeasonRefreshTime());
}

} // namespace Quandrel::Games::Vtx
