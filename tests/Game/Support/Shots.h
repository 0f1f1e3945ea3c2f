#pragma once

#include "Game/Character.h"
#include "Game/Shots/Returns/ReturnShotCalculator.h"
#include "Game/Shots/Serves/ServeShotCalculator.h"

#include <initializer_list>

namespace Quandrel::Games::Vtx::Game {

/// A character with every stat at 0.5, boosted to 0.8, and these special shots.
inline Character CharacterWith(std::initializer_list<CharCap Character::*> shots = {}) {
    Character character;
    for (const auto stat :
         {&Character::Backspin, &Character::Stamina, &Character::SmashPower, &Character::Tactics, &Character::Topspin}) {
        character.*stat = {.Current = 0.5f, .Max = 0.8f, .Boosted = 0.8f};
    }
    for (const auto shot : shots) {
        character.*shot = {.Current = true, .Max = true};
    }
    return character;
}

/// A serve by player 1.
inline ServeShot Serve(ShotMode mode, ServeShotTiming timing = ServeShotTiming::CreateForPerfect(false),
                       const Character& character = CharacterWith()) {
    return ServeShotCalculator(QdLog::Null(), {})
        .Create({.RequestedMode = mode, .HitPos = Consts::BallServePos.SetY(1), .Timing = timing, .Ability = character});
}

/// A return without a flight, for the trackers that only count shots.
inline ReturnShot Played(ShotType type, bool isPerfect = true, bool isBoosted = false, Mishit mishit = {}) {
    ReturnShot shot;
    shot.Type = type;
    shot.HitTiming = isPerfect ? ShotTiming::Perfect : ShotTiming::Late;
    shot.Timing = isPerfect ? ReturnShotTiming::Perfect(0) : ReturnShotTiming{ReturnShotTimingStatus::Late, 0.5f, 0.5f};
    shot.IsBoosted = isBoosted;
    shot.Mishit = mishit;
    return shot;
}

} // namespace Quandrel::Games::Vtx::Game
