/*
 * Names each achievement once, so that code and the table in AchievementData.cpp share one
 * spelling and a mistyped name fails to compile.
 */
#pragma once

namespace Quandrel::Games::Vtx {

/// The ids of the achievements.
namespace AchievementId {

// These are character arrays, so == between two of them compares addresses; compare the text
// through a string or string_view.
inline constexpr char chopper[] = "chopper";
inline constexpr char driver[] = "driver";
inline constexpr char flipper[] = "flipper";
inline constexpr char great_escape[] = "great_escape";
// The number in the name is not read by code here. The target of 1000 stands in the table row, and
// the two have to be kept in step by hand.
inline constexpr char hit_1k_balls[] = "hit_1k_balls";
inline constexpr char hit_10k_balls[] = "hit_10k_balls";
inline constexpr char looper[] = "looper";
inline constexpr char pusher[] = "pusher";
inline constexpr char perfect_three[] = "perfect_three";
inline constexpr char perfect_match[] = "perfect_match";
inline constexpr char phoenix[] = "phoenix";
inline constexpr char reach_league_pro[] = "reach_league_pro";
inline constexpr char reach_league_golden[] = "reach_league_golden";
inline constexpr char reach_legend[] = "reach_legend";
inline constexpr char raw_victory[] = "raw_victory";
// Seasons begin at 2; there is no achievement for starting season 1.
inline constexpr char start_season_2[] = "start_season_2";
inline constexpr char start_season_3[] = "start_season_3";
inline constexpr char start_season_4[] = "start_season_4";
inline constexpr char start_season_5[] = "start_season_5";
inline constexpr char start_season_6[] = "start_season_6";
inline constexpr char start_season_7[] = "start_season_7";
inline constexpr char start_season_8[] = "start_season_8";
inline constexpr char start_season_9[] = "start_season_9";
inline constexpr char start_season_10[] = "start_season_10";
inline constexpr char start_season_11[] = "start_season_11";
inline constexpr char smasher[] = "smasher";
// Coach and Marva have no unlock achievement. The order is not that of CharacterId, where Jatt
// comes before Jiyu, so do not derive one from the other.
inline constexpr char unlock_brody[] = "unlock_brody";
inline constexpr char unlock_sherman[] = "unlock_sherman";
inline constexpr char unlock_jiyu[] = "unlock_jiyu";
inline constexpr char unlock_rune[] = "unlock_rune";
inline constexpr char unlock_nana[] = "unlock_nana";
inline constexpr char unlock_jatt[] = "unlock_jatt";
inline constexpr char unlock_kosmo[] = "unlock_kosmo";
inline constexpr char unlock_romy[] = "unlock_romy";
inline constexpr char unlock_cho[] = "unlock_cho";
inline constexpr char underdog[] = "underdog";
inline constexpr char ultimate_tandle[] = "ultimate_tandle";
// The win targets, 10 to 1000, also stand in the table rows.
inline constexpr char win_10_matches[] = "win_10_matches";
inline constexpr char win_100_matches[] = "win_100_matches";
inline constexpr char win_500_matches[] = "win_500_matches";
inline constexpr char win_1000_matches[] = "win_1000_matches";

} // namespace AchievementId

} // namespace Quandrel::Games::Vtx
