/*
 * Stands in for the game server, adverts, sign-in and the services that are only notified, so that
 * use cases run without a network or a device. The game service builds each response from a few
 * public fields and passes it through Answer, which decides between success, an offline error and
 * an exception. The other fakes reply at once with fixed values or with fields that a test can
 * change. Tests steer the fakes through those fields and afterwards read what was recorded, such
 * as match reports and sign-outs.
 */
#pragma once

#include "Application/Services/Ads/Ads.h"
#include "Application/Services/GameService/IGameService.h"
#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/Services/IUserBehaviourSink.h"
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/Services/StoreSocial.h"
#include "Application/StarLeague/Leaderboards.h"
#include "Application/StarLeague/StarLeagueRecords.h"
#include "Application/Storage/StarLeagueStorage.h"
#include "Core/Currency.h"
#include "Domain.Static/Models/Achievement.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Error.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

/// A game service that answers in the next frame, and lets the player win every competition that has closed.
class FakeGameService final : public IGameService, public ILeaderboardStorage {
public:
    // Boards puts this prize on each competition it builds, so the amounts won do not depend on
    // the competition.
    static constexpr CompetitionPrize FirstPrize{SoftCcy(1000), FirmCcy(500), HardCcy(20), 1};

    // While false, calls still complete, but with a failed Result whose code is "offline". This
    // differs from Throws, where no Result comes back.
    bool IsOnline = true;
    /// Every call throws rather than answering, as a broken connection would.
    bool Throws = false;
    // The one competition that is still open. Raising it from 1 to 2 closes competition 1, which
    // from then on is reported as won.
    int LiveId = 1;
    // The competitions whose prize was claimed while online. As a set, it holds a competition once
    // however often the claim is repeated.
    std::set<int> ConfirmedPrizes;
    // Match reports in the order of the calls, including those made while offline, because they
    // are stored before the answer is decided.
    std::vector<UserCompletesMatchRequest> Reports;

    Task<Result<UserStartsMatchResponse>> UserStartsMatch() override {
        return Answer(UserStartsMatchResponse{Make<RemoteMatchContext>(MatchToken::From("token"))});
    }

    Task<Result<UserCompletesMatchResponse>> UserCompletesMatch(UserCompletesMatchRequest request) override {
        // Must come before the answer is built, since the points below count this report too: the
        // first report gives 3 all-time points and the second gives 6.
        Reports.push_back(std::move(request));
        return Answer(UserCompletesMatchResponse{Status(), {3}, {1}, {.AllTimePoints = {3 * static_cast<int>(Reports.size())}}});
    }

    Task<Result<CollectCompetitionPrizeResponse>> CollectCompetitionPrize(CollectCompetitionPrizeRequest request) override {
        // An offline claim is not recorded, as the caller gets an error and the server would not
        // have seen it.
        if (IsOnline) {
            ConfirmedPrizes.insert(request.CompetitionId);
        }
        return Answer(CollectCompetitionPrizeResponse{.CompetitionStatus = Status()});
    }

    Task<Result<GetStateOfTheWorldResponse>> GetStateOfTheWorld(GetStateOfTheWorldRequest) override {
        return Answer(GetStateOfTheWorldResponse{Status()});
    }

    Task<Result<LeaderboardSnapshots>> GetLeaderboards(GetLeaderboardsRequest request) override {
        return Answer(Boards(request));
    }

    Task<Result<std::shared_ptr<const CombinedLeaderboards>>> Load(GetLeaderboardsRequest request) override {
        // Gives the same boards as GetLeaderboards, wrapped in the shared, read-only form that the
        // storage interface hands out.
        return Answer(std::make_shared<const CombinedLeaderboards>(
            CombinedLeaderboards{.Snapshots = std::make_shared<const LeaderboardSnapshots>(Boards(request))}));
    }

private:
    StarLeagueCompetitionStatus Status() const { return {.LiveId = LiveId, .UserState = StarLeagueCompetitionUserState::Live}; }

    // Builds the boards for the requested competition, or for the live one when the request names
    // none. With LiveId 3, a request for 2 returns a closed competition won in the first tier, and
    // a request for 3 returns an open one without a tier set here.
    LeaderboardSnapshots Boards(const GetLeaderboardsRequest& request) const {
        LeaderboardCompetition competition{.Id = request.CompetitionId.value_or(LiveId), .Prizes = {.First = FirstPrize}};
        if (competition.Id == LiveId) {
            // The live competition has no reachable end, so a test may advance the clock by months
            // without closing it. Only a change of LiveId does that.
            competition.EndDate = DateTime::MaxValue;
        } else {
            competition.User.PrizeTier = StarLeaguePrizeTier::First;
        }
        return {LeaderboardAllTime{}, competition, Status(), LiveId};
    }

    // The response is taken by value because the coroutine is suspended before using it, and a
    // reference to the caller's temporary would dangle by then.
    template <class Response>
    Task<Result<Response>> Answer(Response response) {
        // Read before the yield, so the answer reflects the connection at the time of the call.
        // Changing IsOnline while the answer is pending affects later calls only.
        const bool wasOnline = IsOnline;
        if (Throws) {
            throw std::runtime_error("The connection was reset.");
        }
        // Puts the answer off to a later frame, so a caller sees a task that is still pending and
        // the test has to run the loop, as Settle does.
        co_await Task<>::Yield();
        co_return wasOnline ? Result<Response>(response) : Result<Response>(Error{.Code = "offline"});
    }
};

/// Adverts that end as the test says.
class FakeAds final : public IAdProvider, public IAdsRegulator {
public:
    // Answers both questions of the regulator, whatever the placement.
    bool IsAllowed = true;
    // The result of showing an interstitial. The task itself is already complete in either case.
    bool HasInterstitial = true;
    // Handed out as it is when a reward advert is shown, so a test can replace it with a task that
    // is still pending or has failed.
    Task<> RewardAd = Task<>::CompletedTask();

    void PrepareInterstitialAd(AdPlacement) override {}
    void PrepareRewardedAd(AdPlacement) override {}
    Task<bool> ShowInterstitialAd(AdPlacement) override { return Task<bool>::FromResult(HasInterstitial); }
    Task<> ShowRewardAd(AdPlacement, TimeSpan) override { return RewardAd; }

    bool WillShowInterstitials() const override { return IsAllowed; }
    void AdShown(AdPlacement) override {}
    void DelayPlacementUntil(AdPlacement, DateTime) override {}
    bool ShouldShowForPlacement(AdPlacement) const override { return IsAllowed; }
    void StartNewSession() override {}
};

/// A guest who stays signed in until signed out.
class FakeAuthenticator final : public IAuthenticator {
public:
    // Lets a test check that a step did not sign the player out, by comparing the count before and
    // after.
    int SignOutCount = 0;

    Games::AuthProvider AuthProvider() const override { return Games::AuthProvider::None; }
    bool IsAuthenticated() const override { return true; }
    bool IsReauthenticationRequired() const override { return false; }
    bool IsRegistered() const override { return false; }
    std::string UserId() const override { return "me"; }
    Task<> SignInAnonymouslyAsync() override { return Task<>::CompletedTask(); }
    Task<> SignInAnonymously_UntilSuccessful() override { return Task<>::CompletedTask(); }
    Task<> DisconnectFromAppleAsync() override { return Task<>::CompletedTask(); }
    Task<> DisconnectFromGoogleAsync() override { return Task<>::CompletedTask(); }
    Task<> DisconnectFromProviderAsync() override { return Task<>::CompletedTask(); }
    void ReauthenticationRequired() override {}
    Task<> SignInWithAppleAsync() override { return Task<>::CompletedTask(); }
    Task<> SignInWithGoogleAsync() override { return Task<>::CompletedTask(); }
    // Only counts the call. IsAuthenticated and UserId give the same answers afterwards.
    void SignOut() override { ++SignOutCount; }
};

/// The services that use cases only notify.
class QuietServices final : public IAchievementReporter,
                            public IAdsInitialiser,
                            public IAdsRegulatorSink,
                            public IInAppReviewAdapter,
                            public IStoreSocialService,
                            public ISystemNotifications,
                            public IUserBehaviourSink {
public:
    void ReportComplete(const Achievement&) override {}
    void ReportSeasonUnlocked(int) override {}
    void UpdateAll() override {}
    // An already completed task, so a use case that awaits it carries on. The overload without
    // parameters further down belongs to a different interface.
    Task<> StartNewSession(Ref<UserProfile>) override { return Task<>::CompletedTask(); }
    void MatchLost() override {}
    void MatchWon() override {}
    void StartNewDay() override {}
    void RequestReview() override {}
    void Start(const Ref<IScope>&) override {}
    bool IsSignedIn() const override { return false; }
    void DisplayDashboard() override {}
    void Initialise(const Ref<UserProfile>&) override {}
    void ResetAllAchievements() override {}
    void SeasonStarted(int, std::optional<DateTime>) override {}
    void StarLeagueCompetitionStatusUpdated(std::optional<DateTime>) override {}
    void TokensAvailableReachedZero(DateTime) override {}
    void AdBlock_InterestShown() override {}
    void MatchCompleted() override {}
    void PurchaseCancelled() override {}
    void Shop_OpenedVoluntarily() override {}
    void SpecialPackAnnouncement_Closed(SpecialPackType) override {}
    void SpecialPackAnnouncement_Opened(SpecialPackType) override {}
    void SpecialPackConversion_OpenedVoluntarily(SpecialPackType) override {}
    void StartNewSession() override {}
    void VipConversion_Closed() override {}
    void VipConversion_Opened() override {}
};

} // namespace Quandrel::Games::Vtx
