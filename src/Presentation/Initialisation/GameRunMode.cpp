#include "Presentation/Initialisation/GameRunMode.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Storage/ProfileStorage.h"
#include "Application/UseCases/AnnouncementsShown.h"
#include "Application/UseCases/AppStart.h"
#include "Application/UseCases/AppUpdate.h"
#include "Application/UseCases/Onboarding.h"
#include "Domain/Profile/UserProfile.h"
#include "Infrastructure/Sdk/RemoteConfigService.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Initialisation/IntroEntryPoint.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Home/HomeScreenAnnouncements.h"
#include "Presentation/Screens/Loading/LoadingScreen.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementModel.h"
#include "Presentation/Tutorial/TutorialModel.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

namespace {

using Screens::Loading::LoadingScreen;
using Screens::Loading::LoadingScreenModel;

const TimeSpan RestartDelay = TimeSpan::FromMilliseconds(300);
constexpr float RequiredUpdateDelay = 0.6f;

} // namespace

Task<> GameRunMode::Start(TimeSpan delay) {
    try {
        co_await Load(delay);
        failedStarts = 0;
    } catch (...) {
        QdLog::Alert("Unable to start the game.", std::current_exception());
        IntroEntryPoint::DeleteCanvasIfExists();

        // Starting again may mend a failure, such as a disk that was busy for a moment; one that comes back is not offered again.
        if (++failedStarts == 1) {
            MessageBoxes::StartFailed([bus = Resolve<IMessageBus>()] { bus->Broadcast(RestartApp{}); });
        } else {
            MessageBoxes::StartFailedAgain();
        }
        throw;
    }
}

Task<> GameRunMode::Restart() {
    const int restart = ++restartCount;
    co_await Resolve<Infrastructure::RemoteConfigService>()->UpdateAsync();

    // Of two restarts in quick succession, only the later opens screens.
    if (restart == restartCount) {
        co_await Start(RestartDelay);
    }
}

Task<> GameRunMode::Load(TimeSpan delay) {
    const auto loadingScreen = (co_await Resolve<ScreenManager>()->Create(LoadingScreenModel{})).As<LoadingScreen>();
    co_await loadingScreen->Open(false);

    // The screens of before a restart are freed at the end of this frame, so the session starts in the next one.
    co_await Task<>::Yield();
    const auto starts = Use<AppStarts>();
    const std::optional<Ref<UserProfile>> stored = co_await TryLoadProfile(starts);
    if (!stored) {
        co_await loadingScreen->ShowRequiredUpdateMessageBox(RequiredUpdateDelay);
        co_return;
    }
    // A returning player's session starts over the frames of the delay, which runs from the frame that read the profile;
    // a new player's delay runs once the session has started, as it may wait for the player's answers.
    const Task<> session = starts->StartSessionAsync(*stored);
    if (!*stored) {
        co_await session;
    }
    const Task<> shown = Task<>::Delay(delay);
    co_await session;
    co_await shown;

    // A restart meanwhile has cleared the screens, and opens the first one itself.
    if (!loadingScreen->IsDisposed()) {
        co_await OpenFirstScreen();
    }
}

Task<std::optional<Ref<UserProfile>>> GameRunMode::TryLoadProfile(Ref<AppStarts> starts) {
    if (Use<AppRequestsReleaseVersionSummary>()->Execute().AppRequiresUpdate()) {
        co_return std::nullopt;
    }

    try {
        co_return co_await starts->LoadProfileAsync();
    } catch (const UnsupportedUserProfileVersion&) {
        co_return std::nullopt;
    }
}

Task<> GameRunMode::OpenFirstScreen() {
    const auto screens = Resolve<ScreenManager>();
    const auto onboarding = Use<OnboardingStatus>();

    if (onboarding->IsTutorialMatchPending()) {
        co_await screens->TransitionTo(BuildModel<TutorialModelBuilder>(TutorialReturnTarget::OnboardingMatch, true));
    } else if (onboarding->IsFirstMatchWinPending()) {
        co_await screens->TransitionTo(Construct<Screens::Matchmaking::MatchmakingModelBuilder>()->BuildForOnboarding());
    } else if (const auto season = Use<SeasonAnnouncementStatus>(); season->IsPending()) {
        const Screens::SeasonAnnouncement::SeasonAnnouncementModel announcement{.SeasonNum = season->CurSeasonNum()};
        co_await screens->TransitionTo(announcement, announcement.WipeColor());
    } else {
        co_await OpenHomeScreen();
    }
}

Task<> GameRunMode::OpenHomeScreen() {
    const auto screens = Resolve<ScreenManager>();
    const auto model = Construct<Screens::Home::HomeModelBuilder>()->AddOpeningTask_AnimateForNewSession().Build();
    const auto wipeColor = model.HasAnnouncements() ? model.Announcements.front()->WipeColor() : std::nullopt;

    return wipeColor ? screens->TransitionTo(model, wipeColor) : screens->ReplaceAll(model);
}

} // namespace Quandrel::Games::Vtx
