/*
 * Builds a game-service client in a container of its own, with a fake account, leaderboards kept
 * in memory and settings in a memory store, so that only the given transport decides what the
 * service answers. The account and the store factory are members made before the container and
 * registered as they are, so a test that changes or reads them works on the same objects as the
 * client.
 */
#pragma once

#include "Application/Storage/StarLeagueStorage.h"
#include "Domain.Static/Repos/AvatarRepo.h"
#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Infrastructure/GameService/GameServiceModule.h"
#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Security/Authentication.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// An account that keeps its token until told to refresh it, and counts what it is told.
class CountingAccount final : public IIdTokenProvider, public ISignInAnonymously {
public:
    Games::AuthProvider AuthProvider() const override { return Games::AuthProvider::None; }
    bool IsAuthenticated() const override { return !Id.empty(); }
    bool IsReauthenticationRequired() const override { return false; }
    bool IsRegistered() const override { return false; }
    std::string UserId() const override { return Id; }

    Task<> SignInAnonymously_UntilSuccessful() override { return SignInAnonymouslyAsync(); }
    // Only counts: the id stays as it was, so a signed-out account is still signed out afterwards.
    // The variant that repeats until successful ends up here too.
    Task<> SignInAnonymouslyAsync() override {
        ++GuestSignIns;
        return Task<>::CompletedTask();
    }

    void ReportInvalid() override { ++InvalidReports; }
    void ForceRefresh() override {
        ++Refreshes;
        // The next Get then keeps whatever Issue returns at that time.
        Token.reset();
    }

    Task<std::string> Get() override {
        if (!IsAuthenticated()) {
            throw UserNotSignedInException("Nobody is signed in.");
        }
        // Issue runs on each call, because the argument of value_or is evaluated first, but its
        // result is used only while no token is held.
        Token = Token.value_or(Issue());
        co_return *Token;
    }

    // Empty means signed out, and Get then throws.
    std::string Id = "me";
    // Can be replaced by a test, for instance to give a different token after a refresh.
    std::function<std::string()> Issue = [] { return "secret-token"; };
    std::optional<std::string> Token;
    int GuestSignIns = 0;
    int InvalidReports = 0;
    int Refreshes = 0;
};

// Each save makes a new object, so boards handed out earlier do not change. Before the first save
// a load gives null.
class MemoryHistoricLeaderboards final : public IHistoricLeaderboardsStorage {
public:
    void Save(HistoricLeaderboards historic) override {
        stored = std::make_shared<const HistoricLeaderboards>(std::move(historic));
    }
    void SaveFrom(std::function<HistoricLeaderboards()> make) override {
        // Runs the maker at once on the caller's thread, so an exception from it reaches the
        // caller and the stored boards stay.
        stored = std::make_shared<const HistoricLeaderboards>(make());
    }
    std::shared_ptr<const HistoricLeaderboards> TryLoad() override { return stored; }

private:
    std::shared_ptr<const HistoricLeaderboards> stored;
};

/// One installation's game-service client, wired as in the game, over a given transport.
struct GameServiceDevice {
    explicit GameServiceDevice(const Ref<IHttpHandler>& transport, const RuntimeSettings& settings = {},
                               const DeviceFacts& device = {.DeviceId = "device", .DeviceName = "Mine"}) {
        ContainerBuilder builder;
        builder.RegisterSingleton<IHttpHandler>(transport);
        builder.RegisterSingleton<RuntimeConfig>(Make<RuntimeConfig>(settings));
        builder.RegisterSingleton<DeviceInfo>(Make<DeviceInfo>(device));
        builder.RegisterSingleton<AvatarRepo>(Make<AvatarRepo>());
        builder.RegisterSingleton<IScopedLocalNameValueStoreFactory>(Stores);
        builder.RegisterSingleton<MemoryHistoricLeaderboards, IHistoricLeaderboardsStorage>();
        builder.RegisterSingleton<CountingAccount, IIdTokenProvider, ISignInAnonymously, IAuthenticationStatusProvider>(Account);
        builder.RegisterModule<GameServiceModule>();
        Services = builder.Build();
    }

    ~GameServiceDevice() { Services->Dispose(); }

    Ref<IGameService> Service() const { return Services->Resolve<IGameService>(); }
    // Reads the number from the "HttpGameService" scope of the store that the client is given,
    // which lets a test look at or preset it without sending a request.
    int RequestNumber() const { return Stores->Create("HttpGameService")->GetInt("RequestNumber"); }
    void SetRequestNumber(int number) const { Stores->Create("HttpGameService")->SetInt("RequestNumber", number); }

    Ref<CountingAccount> Account = Make<CountingAccount>();
    Ref<IScopedLocalNameValueStoreFactory> Stores = Make<ScopedLocalNameValueStoreFactory>(Make<Testing::MemoryLocalStore>());
    Ref<Container> Services;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
