/*
 * Defines the value types for a struck ball: a common base, its serve and return forms, and a
 * smaller summary for the receiver. A shot starts with its type and mishit; the launch then fills
 * in the flight and what is read off it. The summary is copied from the finished shot, and a
 * return keeps the summary of the ball it answered. Descriptions list fields and derived getters
 * by name, so that generic code such as logging can walk them.
 */
#pragma once

#include "Game/Physics/SimulationSummary.h"
#include "Game/Shots/Mishit.h"
#include "Game/Shots/ShotMeta.h"
#include "Game/Shots/ShotType.h"
#include "Game/Shots/Timings/ReturnShotTiming.h"
#include "Game/Shots/Timings/ServeShotTiming.h"
#include "Game/Shots/Timings/ShotTimingWindows.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// What a receiver needs to know of an incoming shot.
struct ShotSummary {
    ShotType Type;
    // Taken from the `StartPos` of the shot, so it is where the striker hit the ball, not where
    // the receiver will.
    QdVector3 HitPos;
    float Quality = 0;
    Game::BallLength BallLength = Game::BallLength::None;
    bool IsSmashable = false;
    bool IsBoosted = false;
    // Empty when the incoming shot is a mishit, so check before reading.
    std::optional<ShotTimingWindows> TimingWindows;
    ShotTiming HitTiming = ShotTiming::None;
    QdVector3 ApexPos;

    ShotKind Kind() const { return Type.Kind(); }
    bool IsBackspin() const { return Type.IsBackspin(); }
    bool IsTopspin() const { return Type.IsTopspin(); }
    bool IsBallLong() const { return BallLength == Game::BallLength::Long; }
    bool IsBallShort() const { return BallLength == Game::BallLength::Short; }
    bool IsHeavySpin() const { return Type.IsHeavySpin(); }
    bool IsLightSpin() const { return Type.IsLightSpin(); }
    bool IsHeavyBackspin() const { return IsHeavySpin() && IsBackspin(); }
    bool IsHeavyTopspin() const { return IsHeavySpin() && IsTopspin(); }
    bool IsPro() const { return Type.IsPro(); }
    bool IsSmash() const { return Type.IsSmash(); }

    // Compares floats exactly, so summaries are equal only if each stored value is.
    bool operator==(const ShotSummary&) const = default;
};
// A new field or getter has to be added here as well, or code that walks the description will not
// see it.
BOOST_DESCRIBE_STRUCT(ShotSummary, (),
                      (Type, HitPos, Quality, BallLength, IsSmashable, IsBoosted, TimingWindows, HitTiming, ApexPos, Kind,
                       IsBackspin, IsTopspin, IsBallLong, IsBallShort, IsHeavySpin, IsLightSpin, IsHeavyBackspin, IsHeavyTopspin,
                       IsPro, IsSmash))

/// A struck ball with its whole flight: what serves and returns have in common.
struct Shot {
    ShotType Type;
    ShotMode RequestedMode = ShotMode::None;
    // For a serve this is the global quality, not the local one that picks values from its table.
    float Quality = 0;
    ShotTiming HitTiming = ShotTiming::None;
    std::optional<ShotTimingWindows> TimingWindows; ///< The receiver's; a mishit has none.
    // Must be settled before the launch completes the shot, because it decides whether timing
    // windows are calculated.
    Game::Mishit Mishit;
    QdVector3 StartPos;
    // A serve stores the speed of its second leg here.
    float Speed = 0;
    // The simulated flight, from which ball length, timing windows and apex are taken.
    SimulationSummary SimSummary;
    Game::BallLength BallLength = Game::BallLength::None;
    bool IsBoosted = false;
    bool IsSmashable = false;

    bool IsMishit() const { return Mishit != Game::Mishit::None; }
    ShotStatus Status() const { return IsMishit() ? ShotStatus::Mishit : ShotStatus::Good; }

    bool IsAttacking() const { return Type.Style() == ShotStyle::Attacking; }
    bool IsDefensive() const { return Type.Style() == ShotStyle::Defensive; }
    bool IsBackspin() const { return Type.IsBackspin(); }
    bool IsTopspin() const { return Type.IsTopspin(); }
    bool IsBallLong() const { return BallLength == Game::BallLength::Long; }
    bool IsBallShort() const { return BallLength == Game::BallLength::Short; }
    bool IsPro() const { return Type.IsPro(); }
    bool IsLob() const { return Type == ShotType::Lob; }
    bool IsLongPush() const { return Type == ShotType::LongPush; }
    bool IsPush() const { return Type == ShotType::Push; }
    bool IsShortDrive() const { return Type == ShotType::ShortDrive; }
    // Player 1 plays from negative z. A start at exactly 0 does not count as theirs.
    bool HitByP1() const { return StartPos.z < 0; }

    ShotSummary ToSummary() const {
        // The values are matched by position, so their order must follow the fields of
        // `ShotSummary`. Swapping neighbours of the same type, such as the two flags, would still
        // compile.
        return {Type, StartPos, Quality, BallLength, IsSmashable, IsBoosted, TimingWindows, HitTiming, SimSummary.Apex.Position};
    }

    bool operator==(const Shot&) const = default;
};
BOOST_DESCRIBE_STRUCT(Shot, (),
                      (Type, RequestedMode, Quality, HitTiming, TimingWindows, Mishit, StartPos, Speed, SimSummary, BallLength,
                       IsBoosted, IsSmashable, IsMishit, Status, IsAttacking, IsDefensive, IsBackspin, IsTopspin, IsBallLong,
                       IsBallShort, IsPro, IsLob, IsLongPush, IsPush, IsShortDrive, HitByP1))

struct ServeShot : Shot {
    ServeShotTiming Timing;
    ServeShotMeta Meta;

    // The defaulted comparison includes the `Shot` base, so two serves with equal timing and meta
    // still differ if their flights do.
    bool operator==(const ServeShot&) const = default;
};
// Naming `Shot` as a base lets a walk over the description reach the inherited members too.
BOOST_DESCRIBE_STRUCT(ServeShot, (Shot), (Timing, Meta))

struct ReturnShot : Shot {
    ReturnShotTiming Timing;
    bool IsMiniBoosted = false;
    bool IsMegaShot = false;
    // A summary held by value, so a return does not keep the whole earlier shot alive, nor a chain
    // of shots before it.
    ShotSummary IncomingShot;
    ReturnShotMeta Meta;

    bool operator==(const ReturnShot&) const = default;
};
BOOST_DESCRIBE_STRUCT(ReturnShot, (Shot), (Timing, IsMiniBoosted, IsMegaShot, IncomingShot, Meta))

// A struck shot never changes, and is shared by everything that outlasts the moment of the hit.
using ShotPtr = std::shared_ptr<const Shot>;
using ServeShotPtr = std::shared_ptr<const ServeShot>;
using ReturnShotPtr = std::shared_ptr<const ReturnShot>;

} // namespace Quandrel::Games::Vtx::Game
