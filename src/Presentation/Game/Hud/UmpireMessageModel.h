#pragma once

#include "Engine/Math/Color.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// What an announcement shows, from top to bottom. A text that is blank is left out.
struct UmpireMessageModel {
    bool DisplayScore = false;
    Text Message1;   ///< May wrap over several lines.
    Text Message2;   ///< One line.
    Action OnWiped;  ///< Raised when the wipe has covered the screen.
    int P1Score = 0; ///< Both are the scores after the point.
    int P2Score = 0;
    Text PlayerName;
    int PointWinner = 0; ///< 1 or 2; with any other, no score is highlighted.
    int Server = 0;      ///< Of the next point.
    Text Title;
    bool Wipe = false; ///< Sweeps a panel over the screen as the message leaves, so that the match can reset unseen.
    std::optional<Engine::Color> WipeColor; ///< Else black.

    bool HasMessage1() const { return !Message1.IsNullOrWhitespace(); }
    bool HasMessage2() const { return !Message2.IsNullOrWhitespace(); }
    bool HasPlayerName() const { return !PlayerName.IsNullOrWhitespace(); }
    bool HasTitle() const { return !Title.IsNullOrWhitespace(); }
};

} // namespace Quandrel::Games::Vtx
