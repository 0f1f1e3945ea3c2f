#pragma once

#include "Game/Player.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx::Game {

/// Why a point ended.
BOOST_DEFINE_ENUM_CLASS(PointReason, None, BallBouncedTwice, BallHitTheNet, BallHitWrongSideOfTable, BallMissedTheTable,
                        BallOutOfBounds, BallOutOfPlay, BallUnderTheTable, FailedToServeInTime, ServedOnRise, Volley,
                        BallBehindPlayer)

/// A winner was not returned; a forced error is a failed return and an unforced error a failed serve.
BOOST_DEFINE_ENUM_CLASS(PointType, Winner, ForcedError, UnforcedError)

/// The score after a point, and who gained it.
struct ScoreSummary {
    int Player1Score = 0;
    int Player2Score = 0;
    int Player1Delta = 0;
    int Player2Delta = 0;

    std::string ToString() const { return std::to_string(Player1Score) + "-" + std::to_string(Player2Score); }
    bool operator==(const ScoreSummary&) const = default;
};
BOOST_DESCRIBE_STRUCT(ScoreSummary, (), (Player1Score, Player2Score, Player1Delta, Player2Delta))

/// The umpire's call on a point after which play goes on.
struct PointComplete {
    Player Scorer;
    PointReason Reason = PointReason::None;
    Game::PointType PointType = Game::PointType::Winner;
    ScoreSummary Score;
    Player NextServer;
    bool IsMatchPoint = false;

    bool operator==(const PointComplete&) const = default;
};
BOOST_DESCRIBE_STRUCT(PointComplete, (), (Scorer, Reason, PointType, Score, NextServer, IsMatchPoint))

/// The umpire's call on the last point.
struct MatchComplete {
    Player Scorer;
    PointReason Reason = PointReason::None;
    Game::PointType PointType = Game::PointType::Winner;
    ScoreSummary Score;

    bool operator==(const MatchComplete&) const = default;
};
BOOST_DESCRIBE_STRUCT(MatchComplete, (), (Scorer, Reason, PointType, Score))

} // namespace Quandrel::Games::Vtx::Game
