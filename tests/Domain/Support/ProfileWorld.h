/*
 * Builds a complete container for one test, creates a player in it and offers shortcuts for
 * playing matches, letting time pass and editing stored state. The bus, config and analytics
 * objects are registered by reference, so a test and the domain code work on the same instances.
 * Profile is replaced by every Reload, while the container, clock and recordings carry on. A
 * reference into the old profile must therefore not be used afterwards.
 */
#pragma once

#include "Domain.Static/DomainStaticModule.h"
#include "Domain.Static/Generated/SeasonData.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain/DomainConfig.h"
#include "Domain/DomainModule.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileFactory.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Domain/Profile/UserProfileState.h"
#include "Domain/Summaries/MatchSummaries.h"
#include "Domain/Summaries/SessionSummaries.h"
#include "Domain/Support/FakeDomainConfig.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

// Stands in for the real analytics and keeps each report in order, so tests can compare the whole
// list.
struct RecordingDomainAnalytics final : IDomainAnalytics {
    void SpendEvaluationComplete(SpendProfile spendProfile) override { Evaluations.push_back(spendProfile); }
    void WinStreakEventExpired(int maxWinStreak, int resetCount) override {
        ExpiredStreaks.emplace_back(maxWinStreak, resetCount);
    }

    std::vector<SpendProfile> Evaluations;
    std::vector<std::pair<int, int>> ExpiredStreaks;
};

/// A new player's live profile with the real tables and rules, on a manual clock and seeded randomness.
/// A test fixture can inherit it; `configure` registers further services, or replaces these.
class ProfileWorld {
public:
    explicit ProfileWorld(const std::function<void(ContainerBuilder&)>& configure = nullptr) {
        // Seeded before anything is built, so random choices made while the profile is created
        // repeat as well.
        QdRandom::Seed(1);

        ContainerBuilder builder;
        builder.RegisterModule<DomainStaticModule>();
        builder.RegisterModule<DomainModule>();
        // The length of a bonus tier is fixed here because the season tests calculate with 400.
        builder.RegisterSingleton<SeasonRepo>(Make<SeasonRepo>(SeasonData::Load({.TokensPerBonusTier = 400})));
        builder.RegisterSingleton<MessageBus>(Bus);
        builder.RegisterSingleton<IDomainConfig>(Config);
        builder.RegisterSingleton<IDomainAnalytics>(DomainAnalytics);
        // Comes after all other registrations and before Build, which is what lets a test put its
        // own service in place of one above.
        if (configure) {
            configure(builder);
        }

        Services = builder.Build();
        Profile = Resolve<UserProfileFactory>()->Create();
    }

    // The body of a destructor runs before the members are destroyed, so the services are disposed
    // while the bus, config and clock still exist.
    ~ProfileWorld() { Services->Dispose(); }

    template <class T>
    Ref<T> Resolve() const {
        return Services->Resolve<T>();
    }

    /// Replaces the profile as a restart of the game would, after `edit` has changed what was stored.
    void Reload(const std::function<void(UserProfileState&)>& edit = nullptr) {
        // Works on a copy of the state, so the old profile stays as it was while the edit runs.
        // The edit may therefore still read from Profile.
        UserProfileState state = Profile->State();
        if (edit) {
            edit(state);
        }
        Profile = Make<UserProfile>(Resolve<ProfileServices>(), std::move(state));
        // Keeps the provider on the same object as Profile; otherwise services that ask it would
        // still get the old one.
        Resolve<UserProfileProvider>()->Store(Profile);
    }

    /// Gives the player every character, each with this many trophies.
    void OwnEveryCharacter(int trophiesEach = 0) {
        // Builds fresh entries with only an id and a trophy count, so earlier power points or
        // matches played are lost.
        Reload([&](UserProfileState& state) {
            state.Inventory.Characters.Edit().clear();
            for (const Character& character : *Resolve<CharacterRepo>()) {
                state.Inventory.Characters.Edit().push_back({.Id = character.Id, .TrophyCount = trophiesEach});
            }
        });
    }

    // Plays a match from preparation to result at the current clock time. The award is what the
    // match offers; the season's allowance may let less of it through.
    MatchWonSummary Win(int tokenAward = 15) {
        Profile->PrepareMatch();
        Profile->StartMatch();
        return Profile->MatchWon({.BallsHit = 20, .PointsLost = 2, .PointsWon = 5}, tokenAward);
    }

    MatchLostSummary Lose() {
        Profile->PrepareMatch();
        Profile->StartMatch();
        return Profile->MatchLost({.BallsHit = 20, .PointsLost = 5, .PointsWon = 2});
    }

    // The clock moves first, so the session sees the later time. The profile is not reloaded: this
    // is a player who returns to a game that kept running.
    StartNewSessionSummary StartSessionAfter(TimeSpan absence) {
        Loop.Clock.Advance(absence);
        return Profile->StartNewSession();
    }

    /// Every message of this type from now on.
    template <class Message>
    const std::vector<Message>& Record() {
        // The handler shares ownership of the list, so the returned reference stays valid for as
        // long as the subscription exists, even though the local pointer goes away.
        const auto heard = std::make_shared<std::vector<Message>>();
        Bus->SubscribeTo<Message>(Lifetime, [heard](const Message& message) { heard->push_back(message); });
        return *heard;
    }

    // Members are created in this order and before the constructor body, which needs Bus, Config
    // and DomainAnalytics for its registrations. Services and Profile stay empty until that body
    // fills them.
    Testing::MainLoop Loop;
    LocalScope Lifetime;
    Ref<MessageBus> Bus = Make<MessageBus>();
    Ref<FakeDomainConfig> Config = Make<FakeDomainConfig>();
    Ref<RecordingDomainAnalytics> DomainAnalytics = Make<RecordingDomainAnalytics>();
    Ref<Container> Services;
    Ref<UserProfile> Profile;
};

} // namespace Quandrel::Games::Vtx
