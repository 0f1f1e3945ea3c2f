/*
 * Keeps a match's two controllers and works out server and receiver from a single flag, so the two
 * roles can never fall on the same number. The forwarding methods share one template that calls a
 * given member function on each controller in turn.
 */
#pragma once

#include "Game/Controllers/PlayerController.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

/// Both players' controllers, by number and by role. What it passes on goes to player 1 first.
class PlayerControllerAccessor {
public:
    PlayerControllerAccessor(Ref<PlayerController> p1Controller, Ref<PlayerController> p2Controller)
        : p1Controller(std::move(p1Controller)), p2Controller(std::move(p2Controller)) {}

    // Dereferenced without a check, so the constructor must be given two controllers.
    PlayerController& P1() const { return *p1Controller; }
    PlayerController& P2() const { return *p2Controller; }
    PlayerController& Server() const { return isP1Server ? P1() : P2(); }
    PlayerController& Receiver() const { return isP1Server ? P2() : P1(); }

    // Any number other than 1 makes player 2 the server.
    void SetServer(int playerNum) { isP1Server = playerNum == 1; }

    void BallInPlay() const { Both(&PlayerController::BallInPlay); }
    void EnterBoostMode() const { Both(&PlayerController::EnterBoostMode); }
    void FixedUpdate(float dt) const { Both(&PlayerController::FixedUpdate, dt); }
    void PointComplete() const { Both(&PlayerController::PointComplete); }
    void ReturnSimulationStepped(const SimulationStep& step) const { Both(&PlayerController::ReturnSimulationStepped, step); }
    void StartHealthRecovery() const { Both(&PlayerController::StartHealthRecovery); }
    void StartMatch() const { Both(&PlayerController::StartMatch); }
    void Update(float dt) const { Both(&PlayerController::Update, dt); }

private:
    // A call through a pointer to a virtual member still reaches the override, so each controller
    // runs its own version. The arguments are passed as const references because both calls use
    // them.
    void Both(auto operation, const auto&... arguments) const {
        (P1().*operation)(arguments...);
        (P2().*operation)(arguments...);
    }

    Ref<PlayerController> p1Controller;
    Ref<PlayerController> p2Controller;
    bool isP1Server = true;
};

} // namespace Quandrel::Games::Vtx::Game
