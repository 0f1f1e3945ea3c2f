#pragma once

#include "Application/StarLeague/LocalStarLeague.h"
#include "Application/Support/FakeRemoteConfig.h"
#include "Application/Support/FakeServices.h"
#include "Application/Support/RecordingAnalytics.h"
#include "Application/UseCases/Summaries/MatchCompletedSummaries.h"
#include "Application/UseCases/Summaries/MatchResults.h"
#include "Application/UseCases/Summaries/UserRequestsMatchSummary.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Application/UseCases/UseCaseFactory.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileState.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The real tables, domain and use cases over fake services, with a new player whose app has started.
class ApplicationTest : public testing::Test {
protected:
    ApplicationTest();
    ~ApplicationTest() override;

    template <class UseCase>
    Ref<UseCase> Get() const {
        return container->Resolve<IUseCaseFactory>()->Get<UseCase>();
    }

    /// Runs frames until the task has ended, and gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task) {
        Settle();
        return task.Result();
    }

    Ref<UserProfile> Profile() const { return container->Resolve<UserProfile>(); }
    Ref<LocalStarLeague> League() const { return container->Resolve<LocalStarLeague>(); }

    /// Runs enough frames for every call to the fake service to be answered.
    void Settle();
    /// Starts the app from what was last saved.
    void StartApp();
    /// Changes the saved profile and starts the app from it.
    void Edit(const std::function<void(UserProfileState&)>& change);

    UserRequestsMatchSummary StartMatch();
    static MatchResults Score(const UserRequestsMatchSummary& match, int p1Score, int p2Score);
    UserWinsMatchSummary Win(int p1Score = 7, int p2Score = 3);
    UserLosesMatchSummary Lose();

    /// The analytics operations since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(analytics->Events, {}); }

    /// Expects the action to throw and to leave the profile as it was.
    template <class Exception>
    void ExpectRefused(const auto& action) {
        const UserProfileState before = Profile()->State();
        EXPECT_THROW(action(), Exception);
        EXPECT_TRUE(Profile()->State() == before) << "A refused action changed the profile.";
    }

    Testing::MainLoop loop;
    Testing::LogCapture log{{.Tags = {"IUseCase"}}};
    Ref<FakeAds> ads = Make<FakeAds>();
    Ref<RecordingAnalytics> analytics = Make<RecordingAnalytics>();
    Ref<FakeAuthenticator> authenticator = Make<FakeAuthenticator>();
    Ref<FakeGameService> service = Make<FakeGameService>();
    Ref<FakeRemoteConfig> remote = Make<FakeRemoteConfig>();
    Ref<Testing::MemoryLocalStore> localStore = Make<Testing::MemoryLocalStore>();
    Ref<Container> container;

    std::optional<UserProfileState> savedProfile;
    /// Loading it throws while it is absent.
    std::optional<LocalStarLeagueState> savedLeague;

private:
    void RegisterFakes(ContainerBuilder& builder);
    void RegisterStorage(ContainerBuilder& builder);
};

} // namespace Quandrel::Games::Vtx
