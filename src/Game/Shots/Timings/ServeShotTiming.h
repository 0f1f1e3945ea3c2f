/*
 * Describes the grade of a serve as a status, a distance from perfect and the direction of the
 * toss. The factory functions set the distance that belongs to each status, and only an early
 * serve brings its own.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx::Game {

// Unlike returns, serves have no Late: VeryLate follows Perfect directly.
BOOST_DEFINE_ENUM_CLASS(ServeShotTimingStatus, None, VeryEarly, Early, Perfect, VeryLate)

/// How well a serve was timed on the toss.
struct ServeShotTiming {
    ServeShotTimingStatus Status = ServeShotTimingStatus::None;
    float PerfectDeltaNorm = 1; ///< 0 at the perfect height, 1 at the top of the early band and outside it.
    bool IsRising = false;

    static const ServeShotTiming None;

    static ServeShotTiming CreateForVeryEarly(bool isRising) { return {ServeShotTimingStatus::VeryEarly, 1, isRising}; }
    // The value is stored as given, so the caller has to keep it within 0 to 1.
    static ServeShotTiming CreateForEarly(float perfectDeltaNorm, bool isRising) {
        return {ServeShotTimingStatus::Early, perfectDeltaNorm, isRising};
    }
    static ServeShotTiming CreateForPerfect(bool isRising) { return {ServeShotTimingStatus::Perfect, 0, isRising}; }
    static ServeShotTiming CreateForVeryLate(bool isRising) { return {ServeShotTimingStatus::VeryLate, 1, isRising}; }

    bool IsNone() const { return Status == ServeShotTimingStatus::None; }
    bool IsPerfect() const { return Status == ServeShotTimingStatus::Perfect; }

    // Compares the distance too, so two early grades at different heights are not equal.
    bool operator==(const ServeShotTiming&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServeShotTiming, (), (Status, PerfectDeltaNorm, IsRising, IsNone, IsPerfect))

inline constexpr ServeShotTiming ServeShotTiming::None{};

} // namespace Quandrel::Games::Vtx::Game
