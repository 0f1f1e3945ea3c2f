/*
 * Holds the challenge ids as named character arrays, so that code refers to an id by a checked
 * name and a misspelling fails to compile. Each name is the same as its text. Being inline, each
 * constant is one object shared by all the sources that include the header.
 * ChallengeData_Daily.cpp pulls the names in with a using directive and turns them into strings.
 */
#pragma once

namespace Quandrel::Games::Vtx {

/// The ids of daily and season challenges.
namespace ChallengeId {

// An array and not a std::string: == between two of these compares addresses, so one side must be
// a std::string or std::string_view to compare the text.
inline constexpr char counter_boost[] = "counter_boost";
inline constexpr char counter_boost_with_boost[] = "counter_boost_with_boost";
inline constexpr char counter_chop_with_mega_loop[] = "counter_chop_with_mega_loop";
inline constexpr char counter_loop_with_mega_chop[] = "counter_loop_with_mega_chop";
inline constexpr char counter_smash[] = "counter_smash";
inline constexpr char counter_smash_with_boost[] = "counter_smash_with_boost";
inline constexpr char earn_boost[] = "earn_boost";
inline constexpr char hit_boosted_serves[] = "hit_boosted_serves";
inline constexpr char hit_chop[] = "hit_chop";
inline constexpr char hit_chop_serve[] = "hit_chop_serve";
inline constexpr char hit_flip[] = "hit_flip";
inline constexpr char hit_loop[] = "hit_loop";
inline constexpr char hit_perfect_drive[] = "hit_perfect_drive";
inline constexpr char hit_perfect_serves[] = "hit_perfect_serves";
inline constexpr char hit_perfect_shots[] = "hit_perfect_shots";
inline constexpr char hit_perfect_streak[] = "hit_perfect_streak";
inline constexpr char hit_pro_shots[] = "hit_pro_shots";
inline constexpr char hit_smash[] = "hit_smash";
// Also the opening of play_match_perfect_serves, so match ids as a whole and not by prefix.
inline constexpr char play_match[] = "play_match";
inline constexpr char play_match_perfect_serves[] = "play_match_perfect_serves";
inline constexpr char win_match_as[] = "win_match_as";
inline constexpr char win_match_boost[] = "win_match_boost";
inline constexpr char win_match_clean[] = "win_match_clean";
inline constexpr char win_match_error_free_streak[] = "win_match_error_free_streak";
inline constexpr char win_match_healthy[] = "win_match_healthy";
inline constexpr char win_point_boost[] = "win_point_boost";
inline constexpr char win_point_chop[] = "win_point_chop";
inline constexpr char win_point_chop_serve[] = "win_point_chop_serve";
inline constexpr char win_point_drive[] = "win_point_drive";
inline constexpr char win_point_fifth_ball[] = "win_point_fifth_ball";
inline constexpr char win_point_flip[] = "win_point_flip";
inline constexpr char win_point_forced_error[] = "win_point_forced_error";
inline constexpr char win_point_loop[] = "win_point_loop";
inline constexpr char win_point_pro_shot[] = "win_point_pro_shot";
inline constexpr char win_point_serve[] = "win_point_serve";
inline constexpr char win_point_smash[] = "win_point_smash";
inline constexpr char win_point_thirdball[] = "win_point_thirdball";
inline constexpr char win_point_winner[] = "win_point_winner";
// The one id here that has no row in the daily table.
inline constexpr char watch_reward_ads[] = "watch_reward_ads";

} // namespace ChallengeId

} // namespace Quandrel::Games::Vtx
