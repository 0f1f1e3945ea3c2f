/*
 * Gives the celebrations their shared life cycle: build once and hide, then for each run reset,
 * place, play and hide again. Animate can cut into a run because Stop first clears the tweens and
 * hides the parts. Unless a celebration opts out, it is placed by working out where the ball's
 * level path crosses the barrier's ring and turning the scene about the world's origin towards
 * that point.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

#include "Game/Consts.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx::Celebrations {

void PointWinnerCelebrationBase::Prepare(const CelebrationStage& stage, CreateArgs createArgs) {
    // Must come before Build, because AddPart takes the texture from args.
    args = std::move(createArgs);
    args.Clip->Retain(this);
    Build(stage);
    Disable();
}

void PointWinnerCelebrationBase::Animate(Engine::Vector3 ballPos, Engine::Vector3 ballVel) {
    // Comes first because Run counts on finding its parts hidden.
    Stop();
    Restart();
    if (args.FacesBall) {
        RotateToFaceIncomingBall(ballPos, ballVel);
    }
    // Whatever a run started without awaiting it is cut off here, when Run's promise completes.
    Run().Then(Action(this, &PointWinnerCelebrationBase::Stop));
}

IPromise<> PointWinnerCelebrationBase::FadeBackdrop(Ref<Backdrop> backdrop, float time, float from, float to) {
    // The tween belongs to the celebration and not to the backdrop, so Stop ends it too.
    return Tween(
        TweenKind::Fade, time, [backdrop](const TweenStep<float>& step) { backdrop->MultTexture(step.Value); }, from, to);
}

void PointWinnerCelebrationBase::Stop() {
    // Covers what AddPart made; any other prop a celebration creates has to be reset by its own
    // Run.
    for (const Ref<SpriteQuad>& part : parts) {
        part->DestroyAllTweens();
        part->Disable();
    }
    DestroyAllTweens();
    Disable();
}

std::optional<Engine::Vector3> PointWinnerCelebrationBase::GetBallBarrierIntersect(Engine::Vector3 ballPos,
                                                                                   Engine::Vector3 ballVel) {
    const Engine::Vector3 position{ballPos.x, 0, ballPos.z};
    const Engine::Vector3 velocity{ballVel.x, 0, ballVel.z};

    // Solves |position + velocity * t| = radius for t, leaving out height. From the centre at 2 a
    // second and with a radius of 5, a is 4, b is 0 and c is -25, so t = 20 / 8 = 2.5.
    const float a = glm::dot(velocity, velocity);
    const float b = 2 * glm::dot(position, velocity);
    const float c = glm::dot(position, position) - Game::Consts::BarrierRadius * Game::Consts::BarrierRadius;
    const float discriminant = b * b - 4 * a * c;
    // Without level movement there is no direction and the division below would be by zero; a
    // negative discriminant means the path misses the ring.
    if (a == 0 || discriminant < 0) {
        return std::nullopt;
    }
    // Takes the larger root, the crossing on the way out.
    return position + velocity * ((std::sqrt(discriminant) - b) / (2 * a));
}

void PointWinnerCelebrationBase::RotateToFaceIncomingBall(Engine::Vector3 ballPos, Engine::Vector3 ballVel) {
    // Back to the starting place first, because RotateAround works from the current one and the
    // turns would add up from run to run.
    SetWorldPos(args.WorldPos);
    SetLocalRotEuler({0, 0, 0});

    if (const auto exit = GetBallBarrierIntersect(ballPos, ballVel)) {
        // Measured from the z axis, with the near and far sides treated alike. An exit at x 3 and
        // z 3 gives 45 degrees, which is held to 30.
        const float bearing = glm::degrees(std::atan2(exit->x, std::abs(exit->z)));
        RotateAround(*this, {0, 0, 0}, {0, std::clamp(bearing, -30.0f, 30.0f), 0});
    } else {
        // With no exit point, the scene slides sideways to the ball's x, within 2.5 of the middle.
        SetWorldPos({std::clamp(ballPos.x, -2.5f, 2.5f), args.WorldPos.y, args.WorldPos.z});
    }
}

void PointWinnerCelebrationBase::RotateAround(Prop& prop, Engine::Vector3 point, Engine::Vector3 degrees) {
    const Engine::Quaternion turn = Engine::FromEuler(degrees);
    // Turns the offset from the point, so the distance to it stays the same.
    prop.SetWorldPos(point + turn * (prop.WorldPos() - point));
    prop.Transform().SetWorldRotation(turn * prop.Transform().WorldRotation());
}

} // namespace Quandrel::Games::Vtx::Celebrations
