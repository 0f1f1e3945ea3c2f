/*
 * Tells the container how to build the game service: the HTTP client, the mapper, the cache, the
 * service itself and the leaderboard storage, with one instance of each. CreateClient gathers the
 * client's settings and collaborators from the container. The client and the read-ahead entry open
 * the same store scope, which ties the two registrations together.
 */
#include "Infrastructure/GameService/GameServiceModule.h"

#include "Application/Storage/EntryReadAhead.h"
#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Infrastructure/GameService/GameServiceHttpClient.h"
#include "Infrastructure/GameService/HttpGameService.h"
#include "Infrastructure/GameService/LeaderboardSnapshotsMapper.h"
#include "Infrastructure/GameService/LeaderboardStorage.h"
#include "Infrastructure/GameService/RetryingHandler.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

using namespace GameService;

// Shared on purpose by CreateClient and the read-ahead below. With differing scopes, the
// read-ahead would load an entry that the client's request numbering does not use.
constexpr auto StoreScope = "HttpGameService";

Ref<GameServiceHttpClient> CreateClient(Container& container) {
    const auto runtime = container.Resolve<RuntimeConfig>();
    const auto device = container.Resolve<DeviceInfo>();
    // The values are copied once, when the client is made; a later change in RuntimeConfig or
    // DeviceInfo does not reach its headers or base address.
    const GameServiceClientConfig config{.BaseUri = runtime->BaseUri(),
                                         .DeviceId = device->DeviceId,
                                         .DeviceName = device->DeviceName,
                                         .ServiceVersion = runtime->ServiceVersion(),
                                         .ClientReleaseNum = runtime->ReleaseNumber()};

    return Make<GameServiceHttpClient>(
        config, runtime->Settings().ServiceKey, container.Resolve<IHttpHandler>(), container.Resolve<IIdTokenProvider>(),
        container.Resolve<IScopedLocalNameValueStoreFactory>()->Create(StoreScope), container.Resolve<ISignInAnonymously>());
}

} // namespace

void GameServiceModule::Load(ContainerBuilder& builder) const {
    // IGameServiceClient is an alias of GameServiceHttpClient, so this also serves constructors
    // that ask for the concrete class, as HttpGameService does.
    builder.RegisterSingleton<IGameServiceClient>(&CreateClient);
    // Each session's first request is numbered from the stored number.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtSessionStart>([](Container& container) {
        return Make<EntryReadAhead>(container.Resolve<IScopedLocalNameValueStoreFactory>()->Create(StoreScope),
                                    RetryingHandler::RequestNumberKey);
    });
    builder.RegisterSingleton<LeaderboardSnapshotsMapper>();
    // Has to be a single instance: HttpGameService flushes it after a collected prize or a
    // completed match, and that helps only those who hold the same cache.
    builder.RegisterSingleton<ResultCache>();
    builder.RegisterSingleton<HttpGameService, IGameService>();
    builder.RegisterSingleton<LeaderboardStorage, ILeaderboardStorage>();
}

} // namespace Quandrel::Games::Vtx::Infrastructure
