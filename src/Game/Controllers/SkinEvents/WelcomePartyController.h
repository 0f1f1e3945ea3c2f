#pragma once

namespace Quandrel::Games::Vtx::Game {

/// Counts the party hat that each finished match earns during the welcome party. By default there is no party.
class WelcomePartyController {
public:
    explicit WelcomePartyController(int progress = 0, int targetPoints = 0) : progress(progress), targetPoints(targetPoints) {}

    int Progress() const { return progress; }
    int TargetPoints() const { return targetPoints; }

    bool TryCollect() {
        if (progress >= targetPoints) {
            return false;
        }
        ++progress;
        return true;
    }

private:
    int progress;
    int targetPoints;
};

using IWelcomePartyController = WelcomePartyController;

} // namespace Quandrel::Games::Vtx::Game
