/*
 * Builds a profile world in which the application module's services run over in-memory storage and
 * recorded analytics. A derived fixture passes a function that registers its remaining adapters,
 * and this runs while the container is being set up.
 */
#pragma once

#include "Application/ApplicationModule.h"
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Support/RecordingAnalytics.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/Support/ProfileWorld.h"
#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quandrel::Games::Vtx {

/// A new player with the application's real services. Each fixture registers the adapters that its services need.
class ServicesTest : public testing::Test, public ProfileWorld {
protected:
    // The function runs inside the base class constructor, before the members of any derived
    // fixture exist, so it must not use them.
    explicit ServicesTest(const std::function<void(ContainerBuilder&)>& registerAdapters)
        : ProfileWorld([&](ContainerBuilder& builder) {
              builder.RegisterModule<ApplicationModule>();
              builder.RegisterSingleton<RecordingAnalytics, IDomainAnalytics>();
              // Registered under its own type as well as the interface, so a test can resolve the
              // concrete store that the services write to.
              builder.RegisterSingleton<Testing::MemoryLocalStore, Testing::MemoryLocalStore, ILocalStore>();
              builder.RegisterSingleton<ScopedLocalNameValueStoreFactory, IScopedLocalNameValueStoreFactory>();
              registerAdapters(builder);
          }) {}

    // The clock has to move between the two messages. A service that noted the time at AppPaused
    // then finds it later by the whole absence at AppResumed.
    void PauseFor(TimeSpan absence) {
        Bus->Broadcast(AppPaused{});
        Loop.Clock.Advance(absence);
        Bus->Broadcast(AppResumed{});
    }
};

} // namespace Quandrel::Games::Vtx
