/*
 * Turns match statistics into labelled text and hands it to the log as one entry. Each player's
 * numbers become a list of rows, the two lists are joined by index, and each joined pair becomes
 * one argument with a label and four cells. The join relies on both lists having the same rows in
 * the same order, which holds because one function builds both.
 */
#include "Game/Controllers/MatchStats.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

namespace {

/// One player's two cells in a row of the table.
struct Row {
    std::string Label;
    std::string First;
    // Empty in rows that show a single value.
    std::string Second;
};

// Percentage() is used as a fraction and rounded to a whole percent, so 0.256 prints as "26%".
std::string Percent(StatRatio ratio) {
    return fmt::format("{:.0f}%", 100 * ratio.Percentage());
}

std::string OutOf(StatRatio ratio) {
    return fmt::format("{0}/{1}", ratio.Numerator, ratio.Denominator);
}

// The empty second cell keeps the row at the same shape as the others, so the table needs no
// special case for it.
Row Count(std::string label, int count) {
    return {std::move(label), std::to_string(count), ""};
}

// Shows the percentage beside the bare numerator: a Percentage() of 0.75 with a Numerator of 3
// gives "75%" and "3".
Row Share(std::string label, StatRatio ratio) {
    return {std::move(label), Percent(ratio), std::to_string(ratio.Numerator)};
}

Row ShareOutOf(std::string label, StatRatio ratio) {
    return {std::move(label), Percent(ratio), OutOf(ratio)};
}

// The order here is the order in the log, and leading spaces in a label show which row it belongs
// under. A row added here appears for both players.
std::vector<Row> RowsOf(const MatchStatsPlayer& player) {
    return {
        Count("Points scored:", player.PointsScored),
        Count("Total shots:", player.NumBallsHitThisMatch),
        Share("Attacking shots:", player.NumAttackingShotsRatio()),
        Share("Defensive shots:", player.NumDefensiveShotsRatio()),
        Count("Winners:", player.NumWinners),
        Share("   Smash:", player.NumSmashWinnersRatio()),
        ShareOutOf("   Boost:", player.NumBoostWinnersRatio()),
        ShareOutOf("      Chop:", player.NumBoostWinnersRatio(ShotType::Chop)),
        ShareOutOf("      Drive:", player.NumBoostWinnersRatio(ShotType::Drive)),
        ShareOutOf("      Flip:", player.NumBoostWinnersRatio(ShotType::Flip)),
        ShareOutOf("      LongPush:", player.NumBoostWinnersRatio(ShotType::LongPush)),
        ShareOutOf("      Loop:", player.NumBoostWinnersRatio(ShotType::Loop)),
        ShareOutOf("      Push:", player.NumBoostWinnersRatio(ShotType::Push)),
        ShareOutOf("      Smash:", player.NumBoostWinnersRatio(ShotType::Smash)),
        Count("Unforced errors:", player.NumUnforcedErrors),
        Count("Forced errors:", player.NumForcedErrors),
        Share("   Bad timing", player.NumForcedErrorsRatio_Mistimed()),
        Share("   Wrong mode", player.NumForcedErrorsRatio_WrongMode()),
        {"Timing score:", fmt::format("{:.3f}", player.TimingScore()), ""},
        Count("Perfect shots:", player.NumPerfectShots),
        Count("Perfect streak:", player.BestPerfectStreak),
        {"Pro returns used:", OutOf(player.NumProReturnsUsedRatio()), ""},
        {"Mega shots used:", OutOf(player.NumMegaShotsUsedRatio()), ""},
        Count("Smashes (available):", player.NumSmashesAvailable),
        Share("   Executed:", player.NumSmashesExecutedRatio()),
        Share("   Mistimed:", player.NumSmashesMistimedRatio()),
        Share("   Wrong mode:", player.NumSmashesWrongModeRatio()),
        Share("Points scored on serve turn:", player.PointsScoredOnServeTurnRatio()),
        Count("Num third ball attacks:", player.NumThirdBallAttacks),
        {"Health - Low shots:", Percent(player.HealthLowShotsRatio()), ""},
        {"Health - Critical shots:", Percent(player.HealthCriticalShotsRatio()), ""},
    };
}

} // namespace

Args MatchStats::MatchCompleteTable() const {
    const auto seconds = static_cast<long>(Duration().TotalSeconds());
    // Minutes do not roll over into hours: 125 seconds prints as "2:05 (125s)" and 3700 as "61:40
    // (3700s)".
    Args table{Arg::String("Duration:", fmt::format("{}:{:02} ({}s)", seconds / 60, seconds % 60, seconds)),
               Arg::String("Avg shots per point:", std::to_string(AvgShotsPerPoint()))};

    const std::vector<Row> left = RowsOf(Player1);
    const std::vector<Row> right = RowsOf(Player2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        // The label comes from the left row alone. Empty cells keep their separating spaces, so
        // counts of 11 and 7 print as "11  7 ".
        table.push_back(Arg::String(
            left[i].Label, fmt::format("{0} {1} {2} {3}", left[i].First, left[i].Second, right[i].First, right[i].Second)));
    }
    return table;
}

// The callback captures a bare this, so it has to run while these statistics still exist.
void MatchStats::LogMatchComplete() const {
    // The table is formatted only for a log that takes the entry.
    QdLog::GetForType<MatchStats>()->Info("Match complete:", [this] { return MatchCompleteTable(); });
}

} // namespace Quandrel::Games::Vtx::Game
