/*
 * Works out which return to suggest by selecting a shot for each mode against the incoming ball at
 * perfect timing and comparing which of them are mishits.
 */
#include "Game/Controllers/ReturnShotGuidance.h"

#include "Game/Shots/Returns/ReturnShotSelector.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Game {

namespace {

ShotMode Recommend(const Shot& incShot, const ReturnShotSpec& attack, const ReturnShotSpec& backspin) {
    if (incShot.Type.IsSmash() || incShot.IsSmashable) {
        return ShotMode::Attack;
    }
    // Past this test exactly one of the two is a mishit, so the last line can decide from attack
    // alone.
    if (attack.IsMishit() == backspin.IsMishit()) {
        return ShotMode::None;
    }
    return attack.IsMishit() ? ShotMode::Backspin : ShotMode::Attack;
}

} // namespace

// For Attack and Backspin the result refers into this object, so it must not be used after the
// guidance is gone.
const ReturnShotSpec& ReturnShotGuidance::GuidedSpec() const {
    switch (Mode) {
    case ShotMode::Attack: return AttackSpec;
    case ShotMode::Backspin: return BackspinSpec;
    default: return ReturnShotSpec::None;
    }
}

ReturnShotGuidance ReturnShotGuidanceCalculator::Calculate(const Shot& incShot, const IReturnShotAbility& ability) {
    const auto select = [&](ShotMode mode, bool isSmashable) {
        return ReturnShotSelector::Select(mode, ability, ReturnShotTiming::Perfect(0), incShot.BallLength, incShot.Type,
                                          isSmashable);
    };

    // Calling front() relies on the selector giving at least one spec for the mode.
    const ReturnShotSpec attack = select(ShotMode::Attack, false).front();
    const ReturnShotSpec backspin = select(ShotMode::Backspin, false).front();
    // The boost options are selected with the ball's real smashable flag, whereas the two above
    // pass false.
    const bool isBoostPossible = std::ranges::any_of(select(ShotMode::Boost, incShot.IsSmashable), &ReturnShotSpec::IsBoosted);
    return {Recommend(incShot, attack, backspin), attack, backspin, isBoostPossible};
}

} // namespace Quandrel::Games::Vtx::Game
