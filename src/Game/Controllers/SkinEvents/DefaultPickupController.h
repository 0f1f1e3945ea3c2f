#pragma once

#include "Game/Controllers/SkinEvents/IPickupController.h"

namespace Quandrel::Games::Vtx::Game {

/// Offers at most one pickup in a match, in a random rally, and steers a well-timed return onto it.
class DefaultPickupController final : public IPickupController {
public:
    DefaultPickupController(int startingPoints, int targetPoints, int firstTo);

    int PointsThisMatch() const override { return pointsThisMatch; }
    int TargetPoints() const override { return targetPoints; }
    int TotalPoints() const override { return startingPoints + pointsThisMatch; }

    void StartNewPoint() override;
    std::optional<QdVector3> TryCreate(const ReturnShot& p2Return) override;
    std::optional<QdVector3> P1RequestsTarget(const ReturnShotTiming& timing, ShotMode requestedMode,
                                              const ShotSummary& incomingShot,
                                              const ReturnShotGuidance& incomingGuidance) override;
    bool TryCollect() override;

private:
    struct Positions {
        QdVector3 Perfect; ///< The marker.
        QdVector3 Other;   ///< Where a lesser return goes, well clear of it.

        static Positions Draw();
    };

    int startingPoints;
    int targetPoints;
    int createOnPoint;
    int pointCounter = 0;
    int pointsThisMatch = 0;
    std::optional<int> returnCountdown; ///< Returns still to let pass, while the marker is due.
    std::optional<Positions> positions;
    bool canCollect = false;
};

} // namespace Quandrel::Games::Vtx::Game
