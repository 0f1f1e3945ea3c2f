#pragma once

#include "Game/Controllers/Human/IHumanPlayerMatchView.h"
#include "Game/Player.h"
#include "Game/Shots/Shot.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <memory>

namespace Quandrel::Games::Vtx::Game {

/// Decides when the coach reminds player 1 of a lesson. This base never does; each kind overrides the moments it speaks at.
class IP1ReminderController {
public:
    virtual ~IP1ReminderController() = default;

    virtual void HitTheBall(const Shot&) {}
    virtual void PrepareToServe() {}
};

using NullP1ReminderTracker = IP1ReminderController;

/// Picks the reminders that suit a player's progress. What has been shown is remembered on the device.
class P1ReminderControllerFactory {
public:
    explicit P1ReminderControllerFactory(Ref<IScopedLocalNameValueStoreFactory> nameValueStoreFactory)
        : nameValueStoreFactory(std::move(nameValueStoreFactory)) {}

    std::unique_ptr<IP1ReminderController> Create(const Player& player, const Ref<IHumanReminderView>& view) const;

private:
    Ref<IScopedLocalNameValueStoreFactory> nameValueStoreFactory;
};

} // namespace Quandrel::Games::Vtx::Game
