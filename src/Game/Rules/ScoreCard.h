#pragma once

#include "Game/Rules/Score.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

/// The score of one game. The first to reach `FirstTo` wins; there is no deuce.
class ScoreCard {
public:
    ScoreCard(int firstTo, Player player1) : player1(std::move(player1)), firstTo(firstTo) {}

    int FirstTo() const { return firstTo; }
    int Player1Score() const { return player1Score; }
    int Player2Score() const { return player2Score; }

    bool IsMatchComplete() const { return firstTo == player1Score || firstTo == player2Score; }
    /// The next point can end the match; once it has ended, none can.
    bool IsMatchPoint() const { return !IsMatchComplete() && (firstTo == player1Score + 1 || firstTo == player2Score + 1); }

    ScoreSummary Player1WinsPoint() { return {++player1Score, player2Score, 1, 0}; }
    ScoreSummary Player2WinsPoint() { return {player1Score, ++player2Score, 0, 1}; }
    ScoreSummary Winner(const Player& winner) { return winner == player1 ? Player1WinsPoint() : Player2WinsPoint(); }
    ScoreSummary Foul(const Player& loser) { return loser == player1 ? Player2WinsPoint() : Player1WinsPoint(); }

private:
    Player player1;
    int firstTo;
    int player1Score = 0;
    int player2Score = 0;
};

} // namespace Quandrel::Games::Vtx::Game
