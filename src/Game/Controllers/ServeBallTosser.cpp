/*
 * Plays back a precomputed toss one simulation step per fixed update and reports each step to the
 * callbacks, then prepares another toss and waits before playing it.
 */
#include "Game/Controllers/ServeBallTosser.h"

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

constexpr int StepsBetweenTosses = 35;
constexpr float LowestToss = 0.7f; // of the maximum height

} // namespace

void ServeBallTosser::Start(QdVector3 fromPos, float tossHeight, float tossAcceleration) {
    startPos = fromPos;
    maxHeight = tossHeight;
    acceleration = tossAcceleration;
    tossing = true;

    PrepareToss(0);
    FixedUpdate();
}

void ServeBallTosser::FixedUpdate() {
    // After a completed toss the wait is 35: calls 1 to 34 return here and call 35 plays the first
    // step. Start sets 0, which lets the first step through at once.
    if (!tossing || --wait > 0) {
        return;
    }

    const ServeTossSimulationStep step = simulation.Steps.at(index);
    if (index == 0) {
        callbacks.Starting(simulation);
    }
    if (step.BallApexed) {
        callbacks.Apexed();
    }

    const float maxPosY = startPos.y + maxHeight;
    const float posYNorm = Over(step.Position.y - startPos.y, maxPosY - startPos.y);
    callbacks.Stepped(step, posYNorm, static_cast<float>(index + 1) / static_cast<float>(simulation.Steps.size()));

    // A callback may have stopped the tosser, so tossing is tested again; a stopped toss neither
    // advances nor reports completion.
    if (tossing && ++index == simulation.Steps.size()) {
        callbacks.Completed();
        PrepareToss(StepsBetweenTosses);
    }
}

void ServeBallTosser::PrepareToss(int stepsToWait) {
    // Rising to height h under acceleration a takes a starting speed of sqrt(2ah): a height of 1
    // at -9.8 needs about 4.43.
    const float speed = std::sqrt(maxHeight * QdRandom::Range(LowestToss, 1.0f) * 2 * std::abs(acceleration));
    simulation = ServeTossSimulationSummariser::Calculate(
        {.Position = startPos, .Velocity = {0, speed, 0}, .Acceleration = QdVector3{0, acceleration, 0}},
        std::move(simulation.Steps));
    index = 0;
    wait = stepsToWait;
}

} // namespace Quandrel::Games::Vtx::Game
