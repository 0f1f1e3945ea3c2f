#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx::Game {

BOOST_DEFINE_ENUM_CLASS(ReturnShotTimingStatus, None, Volley, VeryEarly, Early, Perfect, Late, VeryLate, OutOfPlay)

/// How well a return was timed on the incoming flight.
struct ReturnShotTiming {
    ReturnShotTimingStatus Status = ReturnShotTimingStatus::None;
    float PerfectDeltaNorm = 0; ///< Early or late: 0 next to the perfect window, 1 at the end of the strike window.
    float ApexDeltaNorm = 0;    ///< 0 at the ball's apex, 1 at either end of the strike window.

    static const ReturnShotTiming None;
    static const ReturnShotTiming OutOfPlay;
    static const ReturnShotTiming VeryEarly;
    static const ReturnShotTiming VeryLate;
    static const ReturnShotTiming Volley;

    static constexpr ReturnShotTiming Perfect(float apexDeltaNorm) { return {ReturnShotTimingStatus::Perfect, 1, apexDeltaNorm}; }

    bool IsInLegalWindow() const {
        return Status >= ReturnShotTimingStatus::VeryEarly && Status <= ReturnShotTimingStatus::VeryLate;
    }
    bool IsInStrikeWindow() const { return Status >= ReturnShotTimingStatus::Early && Status <= ReturnShotTimingStatus::Late; }
    bool IsPerfect() const { return Status == ReturnShotTimingStatus::Perfect; }
    bool IsVolley() const { return Status == ReturnShotTimingStatus::Volley; }

    bool operator==(const ReturnShotTiming&) const = default;
};
BOOST_DESCRIBE_STRUCT(ReturnShotTiming, (),
                      (Status, PerfectDeltaNorm, ApexDeltaNorm, IsInLegalWindow, IsInStrikeWindow, IsPerfect, IsVolley))

inline constexpr ReturnShotTiming ReturnShotTiming::None{};
inline constexpr ReturnShotTiming ReturnShotTiming::OutOfPlay{ReturnShotTimingStatus::OutOfPlay, 1, 1};
inline constexpr ReturnShotTiming ReturnShotTiming::VeryEarly{ReturnShotTimingStatus::VeryEarly, 1, 1};
inline constexpr ReturnShotTiming ReturnShotTiming::VeryLate{ReturnShotTimingStatus::VeryLate, 1, 1};
inline constexpr ReturnShotTiming ReturnShotTiming::Volley{ReturnShotTimingStatus::Volley, 1, 1};

} // namespace Quandrel::Games::Vtx::Game
