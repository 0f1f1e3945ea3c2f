#pragma once

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel::Games::Vtx::Game {

/// The fixed geometry and timing of a match, in metres and seconds: x runs across the table, y up and z along it, with the
/// net in the plane z = 0 and player 1 at the negative end.
struct Consts {
    static constexpr float BallDiameter = 0.04f;
    static constexpr float BallRadius = 0.02f;
    static constexpr float BatDiameter = 0.16f;
    static constexpr float BatRadius = 0.08f;

    static constexpr float BarrierRadius = 4.207f;
    static constexpr float BarrierTop = 1.0f;
    static constexpr float Floor = 0.0f;

    static constexpr float NetBottom = 0.76f;
    static constexpr float NetHeight = 0.1525f;
    static constexpr float NetLeft = -0.915f;
    static constexpr float NetOverhang = 0.1525f;
    static constexpr float NetRight = 0.915f;
    static constexpr float NetTop = 0.9125f;
    static constexpr float NetWidth = 1.83f;

    static constexpr float TableFar = 1.37f;
    static constexpr float TableHeight = 0.76f;
    static constexpr float TableLeft = -0.7625f;
    static constexpr float TableLength = 2.74f;
    static constexpr float TableLengthDiv2 = 1.37f;
    static constexpr float TableNear = -1.37f;
    static constexpr float TableRight = 0.7625f;
    static constexpr float TableTop = 0.76f;
    static constexpr float TableTopTarget = 0.78f; ///< Height of the centre of a ball that touches the table.
    static constexpr float TableWidth = 1.525f;
    static constexpr float TableWidthDiv2 = 0.7625f;

    static constexpr float Gravity = -9.8f;
    static constexpr QdVector3 GravityVector{0, Gravity, 0};
    static constexpr float SimDt = 0.01f;
    static constexpr int MaxFlightSteps = 499;

    static constexpr float SmashableQualityThreshold = 0.05f;

    static constexpr float BallServeMaxHeight = 0.5f;
    static constexpr QdVector3 BallServePos{-0.6f, 0.84f, -1.4f};
    static constexpr QdVector3 BallServeTossMax{-0.6f, 1.34f, -1.4f};

    static constexpr float CameraEyeHeight = 1.7f;
    static constexpr float CameraServeRot = 18.516f;
    static constexpr QdVector3 CameraRigServePos{-0.95f, 1.4f, -2.36f};
    static constexpr QdVector3 CameraTargetServePos{1.18f, 1.7f, 4.0f};

    // Durations of so many frames at 60 frames per second.
    static constexpr float DF1 = 1.0f / 60;
    static constexpr float DF2 = 2.0f / 60;
    static constexpr float DF4 = 4.0f / 60;
    static constexpr float DF5 = 5.0f / 60;
    static constexpr float DF6 = 6.0f / 60;
    static constexpr float DF8 = 8.0f / 60;
    static constexpr float DF10 = 10.0f / 60;

    static inline int NumPowerLevels = 13;

    static void Configure(int numPowerLevels) { NumPowerLevels = numPowerLevels; }
};

/// The sign as a factor; that of z tells the halves of the table apart.
constexpr float SignF(float value) {
    return static_cast<float>(Sign(value));
}

} // namespace Quandrel::Games::Vtx::Game
