#pragma once

#include "Game/Shots/ShotFactory.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// What a serve factory is asked to make.
struct ServeShotArgs {
    float Execution = 1;
    float HealthMult = 1;
    const IShotStats& Stats;
    QdVector3 StartPos;
    bool IsBoosted = false;
    ShotMode RequestedMode = ShotMode::None;
    ServeShotTiming Timing;
    ServeShotMeta Meta;
    std::optional<QdVector3> Target; ///< Without one the factory picks its own.
    Game::Mishit Mishit;
};

/// The flight of a serve type, each value from quality 0 to quality 1. A serve has three legs: from the bat to the first
/// bounce, from there to the target, and onwards.
struct ServeShotTable {
    FClosedInterval Bounce1ForceY; ///< Lift from spin on the second leg.
    FClosedInterval Bounce1Length; ///< z of the first bounce, for a server on the near half.
    FClosedInterval Bounce1Speed;
    FClosedInterval Bounce2ForceY; ///< Lift from spin on the third leg.
    FClosedInterval Bounce2Length; ///< The target's distance from the net.
    FClosedInterval Bounce2Time;
    FClosedInterval Bounce3Length;
    FClosedInterval StrikeSpeed;
    IClosedInterval TimingEndSteps;
    IClosedInterval TimingStartSteps;
};

/// Builds a serve and its whole flight from the table of its type.
class ServeShotFactory : public ShotFactory {
public:
    static QdVector3 GetServeRandomTarget(QdVector3 startPos, float widthMargin, float lengthMin, float lengthMax, Mishit mishit);

    /// The point on the table at z = `length` under the straight line from `startPos` to `endPos`.
    static QdVector3 GetBounce1Pos(QdVector3 startPos, QdVector3 endPos, float length);

protected:
    /// Throws `InvalidShotException` when the second leg cannot clear the net.
    static ServeShot CreateServeShot(ShotType type, const ServeShotTable& table, const CharStat& stat, const ServeShotArgs& args,
                                     std::optional<float> globalQualityThreshold = {});
};

struct FastServeShotFactory : ServeShotFactory {
    static ServeShot Create(const ServeShotArgs& args);
};

/// Never boosted.
struct BackspinServeShotFactory : ServeShotFactory {
    static ServeShot Create(ServeShotArgs args);
};

struct ChopServeShotFactory : ServeShotFactory {
    static inline float GlobalQualityThreshold = 0.15f;

    static ServeShot Create(const ServeShotArgs& args);
};

/// The price of serving far too early: always the same high, slow ball.
struct SmashableServeShotFactory : ServeShotFactory {
    static ServeShot Create(ServeShotArgs args);
};

} // namespace Quandrel::Games::Vtx::Game
