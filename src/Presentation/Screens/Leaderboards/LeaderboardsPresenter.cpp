/*
 * Loads the boards when the screen is bound, gives the view a model built from them, and answers
 * its requests to collect a prize, open a player's profile or go back. The response stays in the
 * loading task, where profiles are looked up later, while the view shares the data model, so a
 * badge change reaches both. Touch input is turned off before a step that must not be interrupted,
 * and the callback that ends the step turns it on again.
 */
#include "Presentation/Screens/Leaderboards/LeaderboardsPresenter.h"

#include "Application/UseCases/ResultExtensions.h"
#include "Application/UseCases/StarLeague.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsView.h"
#include "Presentation/Screens/SocialProfile/SocialProfileModel.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealModel.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

constexpr int RowLimit = 200;

} // namespace

void LeaderboardsPresenter::OnBind() {
    // The callbacks hold this reference, which keeps the presenter alive until the answer has been
    // handled.
    const Ref self(this);
    loading = Use<GetLeaderboards>()->Execute(RowLimit);
    const Task<> shown = ThenMatch(
        loading, [self](const GetLeaderboardsResponse& response) { self->OnLoaded(response); },
        [self](const Error&) { self->OnLoadFailed(); });

    // An Error from the service has its own handler above; the restart is for a chain that ended
    // without completing successfully.
    shown.ContinueOnCallingThread([self](const Task<>& ended) {
        if (!ended.IsCompletedSuccessfully()) {
            self->RestartAppOnError();
        }
    });
}

void LeaderboardsPresenter::OnLoaded(const GetLeaderboardsResponse& response) {
    // The app may have restarted while the service was answering.
    if (view->IsDisposed()) {
        return;
    }

    DisableTouchInput();
    // Set before the view is bound, and only here, so a data model that is present also tells that
    // the load succeeded.
    dataModel = std::make_shared<LeaderboardsDataModel>(BuildModel<LeaderboardsDataModelBuilder>(response));
    view->Bind(dataModel).Then([self = Ref(this)] { self->EnableTouchInput(); });
}

void LeaderboardsPresenter::OnLoadFailed() {
    if (!view->IsDisposed()) {
        view->RemoteOperationFailed({this, &LeaderboardsPresenter::BackRequested});
    }
}

// Input is not turned on again here, since going back replaces all screens.
void LeaderboardsPresenter::BackRequested() {
    DisableTouchInput();
    Try([this] { ReplaceAllScreensWithModelFrom<Home::HomeModelBuilder>(); });
}

void LeaderboardsPresenter::CollectPrizeRequested() {
    // Input stays off through the collecting, so a second tap can't start another. It comes back
    // when the reveal closes or through the callback given with the failure message.
    DisableTouchInput();
    const auto collect = [this] {
        const auto result = Use<UserCollectsCompetitionPrize>()->Execute();
        if (result.IsSuccess()) {
            RevealPrize(result.Value());
        } else {
            UnableToCollectPrize();
        }
    };
    // An exception ends in the same message as a failed result, but is logged first.
    const auto onError = [this](const std::exception_ptr& error) {
        QdLog::Error("Unable to collect StarLeague prize. Unhandled exception.", error);
        UnableToCollectPrize();
    };
    Try(collect, {.OnError = onError});
}

void LeaderboardsPresenter::RevealPrize(const UserCollectsCompetitionPrizeSummary& summary) {
    const auto reveal = Construct<StarLeaguePrizeReveal::StarLeaguePrizeRevealModelBuilder>()->BuildForOrder_Firm_Soft_Hard(
        summary.FirmCcy, summary.SoftCcy, summary.HardCcy, summary.CompetitionsWon, summary.IsWinStreak, summary.PrizeTier);

    // The badge is copied into the callback, because the reveal model is a local that is gone by
    // the time the popup closes.
    const StarBadgeModel starBadge{.IsWinStreak = reveal.IsWinStreak, .BadgeCount = reveal.BadgeStatus};
    const auto onClose = [this, starBadge] {
        // The model is updated before the view is told, so the view finds the new badge in the
        // data it shares.
        dataModel->UpdateLocalUserStarBadge(starBadge);
        view->PrizeCollected();
        EnableTouchInput();
    };
    TryOpenPopup(reveal, {.OnClose = onClose});
}

void LeaderboardsPresenter::UnableToCollectPrize() {
    view->UnableToCollectPrize({this, &LeaderboardsPresenter::EnableTouchInput});
}

void LeaderboardsPresenter::SocialProfile_AllTime_Requested(const std::string& userId) {
    if (const GetLeaderboardsResponse* const boards = LoadedBoards()) {
        SocialProfileRequested(userId, boards->AllTime);
    }
}

void LeaderboardsPresenter::SocialProfile_Weekly_Requested(const std::string& userId) {
    if (const GetLeaderboardsResponse* const boards = LoadedBoards()) {
        SocialProfileRequested(userId, boards->Competition);
    }
}

// The data model serves as the sign that the task's result can be read without waiting and holds a
// value. The pointer leads into that result, so it is borrowed from the loading task and must not
// outlive it.
const GetLeaderboardsResponse* LeaderboardsPresenter::LoadedBoards() const {
    if (!dataModel) {
        QdLog::Warning("Unable to open SocialProfileScreen. The LeaderboardData is not set.");
        return nullptr;
    }
    return &loading.Result().Value();
}

void LeaderboardsPresenter::SocialProfileRequested(const std::string& userId, const ShownLeaderboard& board) {
    // Input is turned off only once there is a card to open; a request that yields none leaves the
    // screen usable, with no popup whose closing would restore it.
    if (const auto card = TryBuildCard(userId, board)) {
        DisableTouchInput();
        TryOpenPopup(*card, {.OnClose = [this] { EnableTouchInput(); }});
    }
}

std::optional<ScreenModel> LeaderboardsPresenter::TryBuildCard(const std::string& userId, const ShownLeaderboard& board) const {
    try {
        const auto builder = Construct<SocialProfile::SocialProfileModelBuilder>();
        // The local player is checked first and needs no entry on the board; other players' cards
        // are built from the profile that came with their entry.
        if (userId == Resolve<IAuthenticationStatusProvider>()->UserId()) {
            return ScreenModel(builder->BuildForLocalUser());
        }

        if (const Vtx::LeaderboardEntry* const entry = board.TryFind(userId)) {
            return ScreenModel(builder->Build(entry->SocialProfile));
        }
        QdLog::Warning("Unable to open SocialProfileScreen. The entry for the user was not found.",
                       {Arg::String("user_id", userId)});
    } catch (...) {
        // An exception is logged and ends as an unknown player does, with no card, so a tap on a
        // row can't bring the screen down.
        QdLog::Error("Unable to build SocialProfileModel. Ignoring request.", std::current_exception());
    }
    return std::nullopt;
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
