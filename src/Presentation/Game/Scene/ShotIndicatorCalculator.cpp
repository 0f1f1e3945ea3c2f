/*
 * Chooses the sign for a serve or a return from the shot's flags and type, without keeping any
 * state. Both entry points test the exceptional cases first and fall back on ForType, so the order
 * of the tests is the order of priority.
 */
#include "Presentation/Game/Scene/ShotIndicatorCalculator.h"

#include <optional>

namespace Quandrel::Games::Vtx::ShotIndicatorCalculator {

namespace {

using Game::ShotType;
using enum ShotIndication;

// Flip, ShortDrive and BackspinServe give the same sign whether boosted or not. Types without a
// sign, such as a lob, give None, which makes ShotIndicator::Show hide.
ShotIndication ForType(const Game::Shot& shot) {
    switch (shot.Type) {
    case ShotType::FastServe: return shot.IsBoosted ? FastServeBoost : FastServe;
    case ShotType::BackspinServe: return Push;
    case ShotType::ChopServe:
    case ShotType::Chop: return shot.IsBoosted ? ChopBoost : Chop;
    case ShotType::Drive: return shot.IsBoosted ? DriveBoost : Drive;
    case ShotType::Flip: return Flip;
    case ShotType::LongPush:
    case ShotType::Push: return shot.IsBoosted ? PushBoost : Push;
    case ShotType::Loop: return shot.IsBoosted ? LoopBoost : Loop;
    case ShotType::ShortDrive: return ShortDrive;
    case ShotType::Smash: return shot.IsBoosted ? SmashBoost : Smash;
    default: return None;
    }
}

// A mega shot that was asked for but came out as a chop or loop gets the plain sign, even if the
// shot is boosted or smashable. An empty result sends the caller on to its later tests: a mistimed
// drive that is not smashable can still end as Drive.
std::optional<ShotIndication> ForMistimed(const Game::ReturnShot& shot, const Game::ReturnShotGuidance& guidance) {
    const bool meantMegaShot = (shot.RequestedMode == Game::ShotMode::Attack && guidance.AttackSpec.IsMegaShot) ||
                               (shot.RequestedMode == Game::ShotMode::Backspin && guidance.BackspinSpec.IsMegaShot);
    if (meantMegaShot && shot.Type == ShotType::Chop) {
        return Chop;
    }
    if (meantMegaShot && shot.Type == ShotType::Loop) {
        return Loop;
    }
    return shot.IsSmashable ? std::optional(SmashableMistimed) : std::nullopt;
}

} // namespace

ShotIndication CalculateForServe(const Game::ServeShot& shot) {
    if (shot.Timing.IsRising) {
        return WarningGeneral;
    }
    return shot.IsSmashable ? Smashable : ForType(shot);
}

ShotIndication CalculateForReturn(const Game::GuidedReturnShot& guidedReturnShot) {
    // Shot must be set, as it is dereferenced before any test.
    const Game::ReturnShot& shot = *guidedReturnShot.Shot;
    if (shot.Timing.IsVolley()) {
        return WarningGeneral;
    }
    if (shot.Mishit.IsMistimed()) {
        if (const auto indication = ForMistimed(shot, guidedReturnShot.Guidance)) {
            return *indication;
        }
    }
    if (shot.Mishit.IsWrongMode()) {
        return shot.Mishit.Reason == Game::Reason::AttackedBackspin ? WarningAttack : WarningBackspin;
    }
    // Tested before IsSmashable, so that a lob off a smash gets the stars without the exclamation
    // marks.
    if (shot.IsLob() && shot.IncomingShot.IsSmash()) {
        return BackspinnedSmash;
    }
    return shot.IsSmashable ? Smashable : ForType(shot);
}

} // namespace Quandrel::Games::Vtx::ShotIndicatorCalculator
