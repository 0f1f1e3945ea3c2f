/*
 * Turns shots into target points for the eye and the focus, and glides both towards them on each
 * update with one shared smoothing time. Depths are worked out as positive distances from the net
 * and multiplied by zm, so the same code serves both ends of the table. Each shot handler, like
 * EaseOut, first drops a delayed move that is still waiting.
 */
#include "Game/Controllers/PlayerPositioner.h"

#include "Game/Consts.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Math/QdMath.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

constexpr float MaxX = 1.0625f;
constexpr float ClosestZ = 2.2f;
constexpr float ReadyZ = 2.8f;
constexpr float RecoveryTime = 0.8f;

} // namespace

void PlayerPositioner::PositionToServe() {
    constexpr QdVector3 NearEnd = Consts::CameraRigServePos;
    // Negating x and z together is a half turn about the table's centre: the position is used as
    // it stands for zm = -1 and turned round for zm = 1.
    JumpTo({NearEnd.x * -zm, NearEnd.y, NearEnd.z * -zm}, ReceiveFocalPos().SetX(-1.37f * zm));
}

void PlayerPositioner::PositionToReceiveServe() {
    JumpTo({0, EyeHeight, 3 * zm}, ReceiveFocalPos());
}

void PlayerPositioner::OpponentHitBall_PrepareToReceive(const Shot& incomingShot) {
    delayedTarget.reset();
    focus.Target = ReceiveFocalPos();

    const QdVector3 endPos = incomingShot.TimingWindows.value().Strike.End.Position;
    const QdVector3 path = (endPos - incomingShot.StartPos).SetY(0);
    if (incomingShot.Type.IsSmash()) {
        // Back off all the way along the line of the smash.
        const QdVector3 direction = path.Normalize();
        const float z = SameSignAs(SmashMaxZ, endPos.z);
        const float x = endPos.x + direction.x * Over(z - endPos.z, direction.z);
        // Unlike the path below, this leaves inSmashLobSequence as it was, so a lob in reply to a
        // smash continues the sequence.
        MoveTo(std::clamp(x, -MaxX, MaxX), CollarZ(z, ClosestZ, SmashMaxZ), GetTimeMultForHealth());
        return;
    }

    constexpr float Reach = 1.5f;
    // Speeds up to 5 give 0 and from 15 give 1. A speed of 10 gives 0.5, which cuts the smoothing
    // time to 0.8 of its normal length.
    const float urgency = std::clamp((incomingShot.Speed - 5) / 10, 0.0f, 1.0f);
    const float x = endPos.x + path.x / path.z * Reach * zm;
    inSmashLobSequence = false;
    MoveTo(std::clamp(x, -MaxX, MaxX), CollarZ(endPos.z + Reach * zm, ClosestZ, 3.7f),
           (1 - 0.4f * urgency) * GetTimeMultForHealth());
}

void PlayerPositioner::PlayerHitBall_AnticipateReturn(const Shot& outgoingShot) {
    delayedTarget.reset();
    focus.Target = ReceiveFocalPos();

    // Boost mode is tested first, so it overrides bracing for a smash, and its recovery is not
    // slowed by poor health.
    if (inBoostMode) {
        MoveTo(0, FloorZ(eye.Position.z, 3.2f), RecoveryTime);
    } else if (outgoingShot.IsSmashable && outgoingShot.Type.IsReturn()) {
        BraceForSmash();
    } else {
        const float z = outgoingShot.IsBallShort() ? ClosestZ * zm : FloorZ(eye.Position.z, ReadyZ);
        MoveTo(0, z, RecoveryTime * GetTimeMultForHealth());
    }
}

// Better tactics see the smash coming sooner.
void PlayerPositioner::BraceForSmash() {
    // Only the first lob of a sequence arms the delayed retreat; later ones hold the present
    // depth.
    if (std::exchange(inSmashLobSequence, true)) {
        MoveTo(0, eye.Position.z, RecoveryTime);
        return;
    }

    const float slowness = GetTimeMultForHealth();
    // Tactics of 0.5 give a delay of 0.8 seconds, or 1.12 at low health. Until it runs out, the
    // move below applies.
    delayedTarget = {.TimeRemaining = slowness * (1.5f - 1.4f * tactics),
                     .TargetPos = {0, EyeHeight, SmashMaxZ * zm},
                     .TargetTime = 1.2f * slowness};
    MoveTo(0, FloorZ(eye.Position.z, ReadyZ), RecoveryTime * slowness);
}

void PlayerPositioner::EaseOut() {
    constexpr float Drift = 0.2f;
    delayedTarget.reset();

    const QdVector3 remaining = (eye.Target - eye.Position).SetY(0);
    if (lt_eq(remaining.Magnitude(), Drift)) {
        return;
    }

    // Stops 0.2 along the way: an eye at z = 2.8 bound for z = 4 ends at z = 3.
    const QdVector3 stop = eye.Position + remaining.Normalize() * Drift;
    eye.Velocity *= 0.5f;
    MoveTo(stop.x, stop.z, 0.4f * GetTimeMultForHealth());
}

void PlayerPositioner::Update(float dt) {
    if (delayedTarget) {
        delayedTarget->TimeRemaining -= dt;
        if (delayedTarget->TimeRemaining <= 0) {
            eye.Target = delayedTarget->TargetPos;
            time = delayedTarget->TargetTime;
            delayedTarget.reset();
        }
    }

    for (Glide* glide : {&eye, &focus}) {
        glide->Position = QdMath::SmoothCD(glide->Position, glide->Target, glide->Velocity, time, dt);
    }

    const QdVector3 gaze = focus.Position - eye.Position;
    const float facing = zm > 0 ? 180 : 0;
    // The quotient loses the sign of gaze.z, so the side facing negative z needs the extra 180
    // degrees.
    transform = {eye.Position, AtanD(Over(gaze.x, gaze.z)) + facing};
}

void PlayerPositioner::JumpTo(QdVector3 position, QdVector3 focalPos) {
    inSmashLobSequence = false;
    time = 0;
    eye = {.Position = position, .Target = position};
    focus = {.Position = focalPos, .Target = focalPos};
}

void PlayerPositioner::MoveTo(float x, float z, float smoothTime) {
    eye.Target = {x, EyeHeight, z};
    time = smoothTime;
}

float PlayerPositioner::GetTimeMultForHealth() const {
    switch (healthStatus) {
    case HealthStatus::Low: return 1.4f;
    case HealthStatus::Critical: return 2;
    default: return 1;
    }
}

// With zm = -1 and a minimum of 2.8, z = -2 becomes -2.8 while z = -3 stays.
float PlayerPositioner::FloorZ(float z, float min) const {
    return std::max(z * zm, min) * zm;
}

float PlayerPositioner::CollarZ(float z, float min, float max) const {
    return std::clamp(z * zm, min, max) * zm;
}

} // namespace Quandrel::Games::Vtx::Game
