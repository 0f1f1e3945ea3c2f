/*
 * Follows a straight line from the ball to the target, without gravity, and compares its height at
 * the net with the net's top.
 */
#include "Game/Shots/SmashAvailabilityTester.h"

#include "Game/Consts.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <cmath>

namespace Quandrel::Games::Vtx::Game {

bool SmashAvailabilityTester::IsAvailable(QdVector3 start) {
    constexpr QdVector3 EndLine{0, Consts::TableTop, 1.35f};
    return IsAvailable(start, EndLine.OppositeZSignFrom(start));
}

bool SmashAvailabilityTester::IsAvailable(QdVector3 start, QdVector3 end) {
    const QdVector3 path = end - start;
    const auto angle = static_cast<float>(std::atan(static_cast<double>(Over(path.z, path.x))));
    // The ground distance to the net along the path. With start.z = -2 and a path of x = 3, z = 4,
    // the sine is 0.8 and the distance 2.5.
    const float distanceToNet = Over(std::abs(start.z), static_cast<float>(std::sin(static_cast<double>(angle))));
    // Height changes evenly along the path: if it drops 0.4 over a length of 5, a ball at 1.2
    // crosses the net at 1.0. The distance is negative when x and z of the path differ in sign,
    // hence abs().
    const float netY = start.y + std::abs(distanceToNet) / (path.HorizontalMagnitude() / path.y);
    const bool available = netY > Consts::NetTop;

    QdLog::GetForType<SmashAvailabilityTester>()->Log(
        LogSeverity::Debug, available ? "Smash is available" : "Smash is unavailable", [&] {
            return Args{Arg::Of("start", start), Arg::Of("end", end), Arg::Float("netY", netY),
                        Arg::Bool("available", available)};
        });
    return available;
}

} // namespace Quandrel::Games::Vtx::Game
