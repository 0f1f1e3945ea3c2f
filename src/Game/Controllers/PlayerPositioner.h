#pragma once

#include "Game/Health.h"
#include "Game/Physics/PhysicalPlayer.h"
#include "Game/Player.h"
#include "Game/Shots/Shot.h"

#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// Moves one player's viewpoint smoothly around their end of the table, more slowly as they tire.
class PlayerPositioner {
public:
    static constexpr float EyeHeight = 1.7f;
    static constexpr float SmashMaxZ = 4.0f;

    PlayerPositioner(TableSide side, float tacticsStat) : tactics(tacticsStat), zm(static_cast<float>(side)) {}

    // These two jump at once; the transform follows with the next update.
    void PositionToServe();
    void PositionToReceiveServe();

    void OpponentHitBall_PrepareToReceive(const Shot& incomingShot);
    void PlayerHitBall_AnticipateReturn(const Shot& outgoingShot);

    /// Drifts to a stop.
    void EaseOut();

    void EnterBoostMode() { inBoostMode = true; }
    void SetHealthStatus(HealthStatus status) { healthStatus = status; }

    void Update(float dt);
    const PlayerTransform& Transform() const { return transform; }

private:
    /// A point that glides towards its target.
    struct Glide {
        QdVector3 Position;
        QdVector3 Target;
        QdVector3 Velocity;
    };

    /// A move that begins after a delay.
    struct DelayedTarget {
        float TimeRemaining = 0;
        QdVector3 TargetPos;
        float TargetTime = 0;
    };

    void JumpTo(QdVector3 position, QdVector3 focalPos);
    void MoveTo(float x, float z, float smoothTime);
    void BraceForSmash();

    QdVector3 ReceiveFocalPos() const { return {0, EyeHeight, -4 * zm}; }
    float GetTimeMultForHealth() const;

    // Keep a z within distances from the net on this player's side.
    float FloorZ(float z, float min) const;
    float CollarZ(float z, float min, float max) const;

    float tactics;
    float zm; ///< The sign of z on this player's side.
    bool inBoostMode = false;
    bool inSmashLobSequence = false;
    HealthStatus healthStatus = HealthStatus::Normal;
    float time = 0; ///< Smoothing time in seconds.
    Glide eye;
    Glide focus;
    std::optional<DelayedTarget> delayedTarget;
    PlayerTransform transform;
};

} // namespace Quandrel::Games::Vtx::Game
