#pragma once

#include "Game/Character.h"
#include "Game/Shots/Returns/ReturnShotSpec.h"
#include "Game/Shots/Shot.h"

namespace Quandrel::Games::Vtx::Game {

/// What each shot button would do with the incoming ball if it were hit perfectly.
struct ReturnShotGuidance {
    ShotMode Mode = ShotMode::None; ///< The mode to recommend; none when both work or neither does.
    ReturnShotSpec AttackSpec;
    ReturnShotSpec BackspinSpec;
    bool IsBoostPossible = false;

    static const ReturnShotGuidance None;

    /// The return that the recommended mode gives.
    const ReturnShotSpec& GuidedSpec() const;
};

inline constexpr ReturnShotGuidance ReturnShotGuidance::None{};

/// A return, with the guidance that was on offer for it.
struct GuidedReturnShot {
    ReturnShotGuidance Guidance;
    ReturnShotPtr Shot;
};

class ReturnShotGuidanceCalculator {
public:
    static ReturnShotGuidance Calculate(const Shot& incShot, const IReturnShotAbility& ability);
};

} // namespace Quandrel::Games::Vtx::Game
