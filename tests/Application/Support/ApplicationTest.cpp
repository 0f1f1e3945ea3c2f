/*
 * Builds the whole application in a container with fakes at its edges and lets tests play through
 * use cases as a player would. Saves are caught from the message bus and kept in the fixture, and
 * the loaders registered here rebuild the profile and league from them, so running the start again
 * behaves like closing and reopening the app. Starting a match, scoring it and finishing it build
 * on one another, with the requested match supplying the ids for the later steps.
 */
#include "Application/Support/ApplicationTest.h"

#include "Application/ApplicationModule.h"
#include "Application/Config/RemoteConfigData.h"
#include "Application/Config/VtxConfig.h"
#include "Application/IAnalytics.h"
#include "Application/Messages/StarLeagueMessages.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/Services/GameService/IGameService.h"
#include "Application/Services/IUserBehaviourSink.h"
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/Services/StoreSocial.h"
#include "Application/Storage/ProfileStorage.h"
#include "Application/Storage/StarLeagueStorage.h"
#include "Application/UseCases/AppStart.h"
#include "Application/UseCases/MatchCompletion.h"
#include "Application/UseCases/MatchRequest.h"
#include "Domain.Static/Config/ISeasonConfig.h"
#include "Domain.Static/DomainStaticModule.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Domain/DomainConfig.h"
#include "Domain/DomainModule.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"
#include "Quandrel.Games.Core/Device/QdVersion.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <functional>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// A loader that is one function.
template <class Interface, class Loaded>
class Loader final : public Interface {
public:
    explicit Loader(std::function<Ref<Loaded>()> load) : load(std::move(load)) {}

    // The function runs on each call, so a loader answers with what is saved at that moment and
    // not with what was saved when it was registered.
    Ref<Loaded> Execute() override { return load(); }

private:
    std::function<Ref<Loaded>()> load;
};

/// A device whose store forgets what it is asked to set aside.
class Forgetting final : public ISetAsideLocalData {
public:
    explicit Forgetting(Ref<ILocalStore> store) : store(std::move(store)) {}

    // The saved profile and league are kept in the fixture and not in this store, so they outlive
    // the deletion.
    void Execute() override { store->DeleteAll(); }

private:
    Ref<ILocalStore> store;
};

} // namespace

ApplicationTest::ApplicationTest() {
    // Seeded before anything is built, so that random draws made while building or starting are
    // the same on each run.
    QdRandom::Seed(1);

    ContainerBuilder builder;
    builder.RegisterSingleton<MessageBus>();
    builder.RegisterModule<DomainStaticModule>();
    builder.RegisterModule<DomainModule>();
    builder.RegisterModule<ApplicationModule>();
    RegisterFakes(builder);
    RegisterStorage(builder);
    container = builder.Build();

    const auto bus = container->Resolve<IMessageBus>();
    // Both subscriptions come before the first start, so that saves requested during it are
    // caught. A test can then edit the profile right away.
    bus->SubscribeTo<SaveUserProfileRequested>(
        container, [this](const SaveUserProfileRequested& save) { savedProfile = save.UserProfile->State(); });
    bus->SubscribeTo<SaveLocalStarLeagueRequested>(
        container, [this](const SaveLocalStarLeagueRequested& save) { savedLeague = save.LocalStarLeague->State(); });
    StartApp();
}

ApplicationTest::~ApplicationTest() {
    // Work still queued by the test gets its frames while the container is alive. Disposing in the
    // destructor's body also comes before the members the save handlers write to are destroyed.
    Settle();
    container->Dispose();
}

void ApplicationTest::RegisterFakes(ContainerBuilder& builder) {
    // The fakes are objects the fixture holds, so tests reach them directly. Registering one
    // object under several interfaces makes its users share one state.
    const auto config = Make<VtxConfig>(QdVersion{}, Make<RemoteConfigData>(remote), false);
    builder.RegisterSingleton<VtxConfig, VtxConfig, IDomainConfig, ISeasonConfig>(config);
    builder.RegisterSingleton<FakeAds, IAdProvider, IAdsRegulator>(ads);
    builder.RegisterSingleton<RecordingAnalytics, IAnalytics, IDomainAnalytics>(analytics);
    builder.RegisterSingleton<FakeAuthenticator, IAuthenticator, ISignInAnonymously>(authenticator);
    builder.RegisterSingleton<FakeGameService, IGameService, ILeaderboardStorage>(service);
    builder.RegisterSingleton<QuietServices, IAchievementReporter, IAdsInitialiser, IAdsRegulatorSink, IInAppReviewAdapter,
                              IStoreSocialService, ISystemNotifications, IUserBehaviourSink>();
}

void ApplicationTest::RegisterStorage(ContainerBuilder& builder) {
    // Runs only after the container has been built, since it is a null reference while the
    // registrations are made. With nothing saved it answers null, as on a first start; otherwise a
    // new profile is made from the saved state and stored, so changes that were never saved are
    // lost as they would be in a real restart.
    const auto loadProfile = [this]() -> Ref<UserProfile> {
        if (!savedProfile) {
            return nullptr;
        }
        container->Resolve<IUserProfileStore>()->Store(Make<UserProfile>(container->Resolve<ProfileServices>(), *savedProfile));
        return Profile();
    };
    // Has no null answer as the profile loader has, so a league must have been saved before this
    // is called.
    const auto loadLeague = [this] { return container->Resolve<ILocalStarLeagueFactory>()->Create(savedLeague.value()); };

    builder.RegisterSingleton<ILoadUserProfile>(Ref<ILoadUserProfile>(Make<Loader<ILoadUserProfile, UserProfile>>(loadProfile)));
    builder.RegisterSingleton<ILoadLocalStarLeague>(
        Ref<ILoadLocalStarLeague>(Make<Loader<ILoadLocalStarLeague, LocalStarLeague>>(loadLeague)));
    // The interface, the set-aside step and the version tracker all get this same store, so a
    // deletion is seen by each of them.
    builder.RegisterSingleton<Testing::MemoryLocalStore, ILocalStore>(localStore);
    builder.RegisterSingleton<ISetAsideLocalData>(Ref<ISetAsideLocalData>(Make<Forgetting>(localStore)));
    builder.RegisterSingleton<VipRewardVersionTracker>(Make<VipRewardVersionTracker>(localStore, true, nullptr));
}

void ApplicationTest::Settle() {
    // A fixed number of frames lets follow-up work run that takes more than one. Anything needing
    // more than four is still pending on return.
    for (int frame = 0; frame < 4; ++frame) {
        loop.Frame();
    }
}

void ApplicationTest::StartApp() {
    Await(Get<AppStarts>()->ExecuteAsync());
    // Drops the events recorded during the start, so that a test sees only those it causes itself.
    TakeEvents();
}

void ApplicationTest::Edit(const std::function<void(UserProfileState&)>& change) {
    // Changes the saved state and not the live profile, then starts again so that the change is
    // loaded. A profile must have been saved, and unsaved progress does not survive this.
    change(savedProfile.value());
    StartApp();
}

// Returns the summary of the request and not of the start, because scoring needs its match id and
// both characters. The frames between the two steps let work begun by the request finish first.
UserRequestsMatchSummary ApplicationTest::StartMatch() {
    const auto match = Get<UserRequestsMatch>()->Execute();
    Settle();
    Get<UserStartsMatch>()->Execute();
    return match;
}

MatchResults ApplicationTest::Score(const UserRequestsMatchSummary& match, int p1Score, int p2Score) {
    // The match id and characters come from the request, so that the result belongs to the match
    // being played. Fields not named keep their defaults, so only the first player has balls hit.
    return {
        .MatchId = match.MatchId,
        .Player1 = {.CharacterId = match.P1.Character.Id, .NumBallsHit = 30, .PointsScored = p1Score},
        .Player2 = {.CharacterId = match.P2.Character.Id, .PointsScored = p2Score},
    };
}

// The user plays as player 1, so a win needs p1Score to be the higher one. Each call starts a
// match of its own.
UserWinsMatchSummary ApplicationTest::Win(int p1Score, int p2Score) {
    const auto match = StartMatch();
    return Get<UserWinsMatch>()->Execute(match.P1.Character.Id, {}, Score(match, p1Score, p2Score), 1);
}

UserLosesMatchSummary ApplicationTest::Lose() {
    const auto match = StartMatch();
    // Player 1 is the user here as well, so the loss is 2 to 7.
    return Get<UserLosesMatch>()->Execute(match.P1.Character.Id, {}, Score(match, 2, 7), 0);
}

} // namespace Quandrel::Games::Vtx
