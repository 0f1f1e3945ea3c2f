#pragma once

#include "Game/Controllers/ReturnShotGuidance.h"
#include "Game/Shots/Shot.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// A skin event's pickup: a marker on the opponent's half that player 1 collects by returning the ball onto it.
class IPickupController : public virtual Object {
public:
    virtual int PointsThisMatch() const = 0;
    virtual int TargetPoints() const = 0;
    virtual int TotalPoints() const = 0;

    virtual void StartNewPoint() = 0;

    /// Asked after each return of player 2: where a marker appears, if one does.
    virtual std::optional<QdVector3> TryCreate(const ReturnShot& p2Return) = 0;

    /// Asked before each own return: where to aim it, if anywhere.
    virtual std::optional<QdVector3> P1RequestsTarget(const ReturnShotTiming& timing, ShotMode requestedMode,
                                                      const ShotSummary& incomingShot,
                                                      const ReturnShotGuidance& incomingGuidance) = 0;

    /// Asked at each bounce on the far half.
    virtual bool TryCollect() = 0;
};

using IMatchPickupController = IPickupController;
using IHumanPickupController = IPickupController;

/// For player 2, and for matches outside a skin event.
class NullPickupController final : public IPickupController {
public:
    int PointsThisMatch() const override { return 0; }
    int TargetPoints() const override { return 0; }
    int TotalPoints() const override { return 0; }

    void StartNewPoint() override {}
    std::optional<QdVector3> TryCreate(const ReturnShot&) override { return std::nullopt; }
    bool TryCollect() override { return false; }

    std::optional<QdVector3> P1RequestsTarget(const ReturnShotTiming&, ShotMode, const ShotSummary&,
                                              const ReturnShotGuidance&) override {
        return std::nullopt;
    }
};

} // namespace Quandrel::Games::Vtx::Game
