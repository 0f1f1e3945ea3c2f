/*
 * Lists the signs that ShotIndicator can play and declares the two functions that pick one for a
 * serve or a return.
 */
#pragma once

#include "Game/Controllers/ReturnShotGuidance.h"
#include "Game/Shots/Shot.h"

namespace Quandrel::Games::Vtx {

/// The sign that shows where a ball was struck.
enum class ShotIndication {
    // Passed to ShotIndicator::Show, this hides the indicator at once, along with a sign still
    // playing.
    None,
    FastServe,
    FastServeBoost,
    BackspinnedSmash,
    Chop,
    ChopBoost,
    Drive,
    DriveBoost,
    Flip,
    Loop,
    LoopBoost,
    Push,
    PushBoost,
    ShortDrive,
    Smash,
    Smashable,
    SmashableMistimed,
    SmashBoost,
    WarningAttack,
    WarningBackspin,
    WarningGeneral
};

namespace ShotIndicatorCalculator {

ShotIndication CalculateForServe(const Game::ServeShot& shot);
ShotIndication CalculateForReturn(const Game::GuidedReturnShot& guidedReturnShot);

} // namespace ShotIndicatorCalculator

} // namespace Quandrel::Games::Vtx
