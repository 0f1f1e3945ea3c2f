/*
 * Turns a picture in fixed steps, adding up frame times until the next step is due.
 */
#include "Presentation/Screens/Leaderboards/LoadingSpinner.h"

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

constexpr int StepsPerTurn = 8;

} // namespace

Ref<LoadingSpinner> LoadingSpinner::Create(const CreateArgs& args) {
    auto spinner = Image::Create<LoadingSpinner>(
        {.Control = args.Control, .Material = args.Material, .Sprite = args.Sprites->LoadingSpinner()});
    // At the default 2 turns a second a step lasts 1 / (8 * 2) = 0.0625 seconds. RotationsPerSec
    // must not be zero.
    spinner->timeDelta = 1 / (StepsPerTurn * args.RotationsPerSec);
    spinner->ListenTo(Engine::FramePhase::Frame);
    return spinner;
}

void LoadingSpinner::OnFrame(float deltaTime) {
    elapsed += deltaTime;
    if (elapsed < timeDelta) {
        return;
    }

    elapsed = 0;
    // Each step is 45 degrees; after -315 the remainder brings -360 back to 0.
    rotation = (rotation - 360 / StepsPerTurn) % 360;
    SetLocalRotEulerZ(rotation);
}

void LoadingSpinnerAggregate::Disable() const {
    for (const Ref<LoadingSpinner>& spinner : spinners) {
        spinner->Disable();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
