/*
 * Builds the table of daily challenges once, on the first call, and hands out a span over it. Each
 * line of the table goes through one helper that turns short columns into a full record: a gem
 * price becomes a cost, and a pointer to a bool member becomes the one shot requirement that is
 * switched on. The texts of the ids come from the ChallengeId constants. The rows live in a
 * function-local static, so the span stays valid until the program shuts down.
 */
#include "Core/Currency.h"
#include "Domain.Static/Consts.h"
#include "Domain.Static/Generated/ChallengeId.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Challenge.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using Requirement = bool Challenge_Daily::*;

// A null member pointer stands for no requirement; Row tests for it before writing through the
// pointer.
constexpr Requirement Any = nullptr;
// These constants name a flag of Challenge_Daily and not a value, so the table can pick a flag by
// column and Row needs no branch for each shot.
constexpr Requirement Chop = &Challenge_Daily::RequiresChop;
constexpr Requirement ChopServe = &Challenge_Daily::RequiresChopServe;
constexpr Requirement Flip = &Challenge_Daily::RequiresFlip;
constexpr Requirement Loop = &Challenge_Daily::RequiresLoop;
// Separate from Chop: a row that asks for MegaChop leaves RequiresChop at its default.
constexpr Requirement MegaChop = &Challenge_Daily::RequiresMegaChop;
constexpr Requirement MegaLoop = &Challenge_Daily::RequiresMegaLoop;

// Turns one line of the table into a record. The id and targets are taken by value and moved in,
// so each is built just once. Members not named here, such as the cost and the shot flags, start
// from their defaults and are changed below only when the columns ask for it.
Challenge_Daily Row(std::string id, char key, int slot, int tokens, int gems, Requirement shot, bool isFtue,
                    std::vector<int> targets) {
    Challenge_Daily row{.Id = std::move(id),
                        .Key = key,
                        .Slot = slot,
                        .MaxLeague = Consts::NumLeagues,
                        .LeagueTargets = std::move(targets),
                        .IsFtue = isFtue,
                        .RewardTokenCount = tokens};
    // Zero gems leaves Cost at its default rather than storing a price of nothing. The rows of
    // slots 1 to 3 pass 0 and take this path, while slot 4 passes 8 and slot 5 passes 12.
    if (gems > 0) {
        row.Cost = HardCcy(gems);
    }
    // Writing through a null member pointer is undefined, so Any has to be skipped. For hit_loop
    // the pointer is Loop, and only RequiresLoop becomes true.
    if (shot) {
        row.*shot = true;
    }
    return row;
}

} // namespace

// Rules the rows keep: a key is used once, and 'c' is not in use; each row has eleven targets, as
// many as there are leagues in LevelData; tokens and gems follow from the slot, so slot 4 is 30
// tokens and 8 gems throughout; and each of the five slots has exactly one row marked for new
// players. Targets need not rise with the league: counter_boost peaks at 12 and ends on 10.
std::span<const Challenge_Daily> ChallengeData_Daily::All() {
    using namespace ChallengeId;

    // clang-format off
    static const Challenge_Daily rows[] = {
        // Id, key, slot, tokens, gems to unlock, shot needed, first for a new player, targets by league
        Row(counter_boost,               'A', 5, 40, 12, Any,       false, {2, 6, 8, 8, 10, 12, 12, 10, 10, 8, 10}),
        Row(counter_boost_with_boost,    'B', 5, 40, 12, Any,       false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row(counter_chop_with_mega_loop, 'C', 5, 40, 12, MegaLoop,  false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row(counter_loop_with_mega_chop, 'D', 5, 40, 12, MegaChop,  false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row(counter_smash,               'E', 5, 40, 12, Any,       false, {2, 6, 8, 8, 10, 10, 10, 10, 8, 8, 10}),
        Row(counter_smash_with_boost,    'F', 5, 40, 12, Any,       false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row(hit_boosted_serves,          'G', 4, 30,  8, Any,       false, {2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6}),
        Row(hit_perfect_serves,          'H', 1, 30,  0, Any,       false, {15, 20, 25, 25, 30, 35, 35, 35, 35, 35, 45}),
        Row(hit_perfect_shots,           'I', 1, 30,  0, Any,       false, {40, 60, 75, 75, 90, 100, 100, 90, 85, 75, 90}),
        Row(hit_perfect_streak,          'J', 1, 30,  0, Any,       false, {8, 9, 10, 11, 12, 13, 13, 13, 13, 13, 13}),
        Row(hit_pro_shots,               'K', 1, 30,  0, Any,       false, {15, 25, 30, 30, 35, 40, 40, 35, 35, 30, 35}),
        Row(play_match,                  'L', 3, 60,  0, Any,       true,  {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}),
        Row(win_match_error_free_streak, 'M', 5, 40, 12, Any,       false, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}),
        Row(win_match_as,                'N', 2, 40,  0, Any,       true,  {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}),
        Row(win_match_clean,             'O', 5, 40, 12, Any,       false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row(win_point_boost,             'P', 4, 30,  8, Any,       false, {6, 6, 8, 8, 10, 10, 10, 12, 12, 12, 16}),
        Row(win_point_forced_error,      'Q', 4, 30,  8, Any,       false, {4, 5, 5, 6, 7, 7, 8, 8, 8, 9, 11}),
        Row(win_point_pro_shot,          'R', 4, 30,  8, Any,       false, {10, 15, 15, 15, 20, 20, 20, 25, 25, 25, 30}),
        Row(win_point_serve,             'S', 5, 40, 12, Any,       false, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3}),
        Row(win_point_smash,             'T', 4, 30,  8, Any,       false, {4, 6, 8, 8, 8, 10, 10, 10, 10, 12, 14}),
        Row(win_point_thirdball,         'U', 4, 30,  8, Any,       true,  {3, 4, 5, 5, 6, 6, 7, 7, 7, 7, 9}),
        Row(win_point_winner,            'V', 4, 30,  8, Any,       false, {20, 25, 30, 30, 35, 40, 40, 45, 45, 45, 55}),
        Row(win_match_boost,             'W', 5, 40, 12, Any,       true,  {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}),
        Row(hit_loop,                    'X', 1, 30,  0, Loop,      false, {10, 15, 20, 20, 25, 25, 25, 25, 20, 20, 25}),
        Row(hit_chop,                    'Y', 1, 30,  0, Chop,      false, {6, 8, 10, 10, 12, 14, 14, 12, 12, 10, 12}),
        Row(hit_flip,                    'Z', 1, 30,  0, Flip,      false, {8, 12, 16, 16, 18, 20, 20, 18, 16, 16, 18}),
        Row(hit_chop_serve,              'a', 1, 30,  0, ChopServe, false, {8, 12, 14, 14, 18, 18, 18, 18, 20, 20, 24}),
        Row(hit_smash,                   'b', 1, 30,  0, Any,       false, {15, 20, 25, 25, 30, 35, 35, 30, 30, 25, 30}),
        Row(win_match_healthy,           'd', 4, 30,  8, Any,       false, {2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}),
        Row(earn_boost,                  'e', 4, 30,  8, Any,       false, {10, 25, 35, 35, 40, 45, 45, 40, 40, 35, 40}),
        Row(hit_perfect_drive,           'f', 1, 30,  0, Any,       true,  {20, 30, 40, 40, 50, 50, 50, 50, 45, 40, 50}),
        Row(win_point_drive,             'g', 4, 30,  8, Any,       false, {6, 6, 8, 8, 10, 10, 10, 12, 12, 12, 16}),
        Row(win_point_chop,              'h', 4, 30,  8, Chop,      false, {4, 6, 6, 6, 8, 8, 8, 8, 8, 10, 12}),
        Row(win_point_chop_serve,        'i', 4, 30,  8, ChopServe, false, {1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4}),
        Row(win_point_loop,              'j', 4, 30,  8, Loop,      false, {6, 6, 8, 8, 10, 10, 10, 12, 12, 12, 16}),
        Row(win_point_flip,              'k', 4, 30,  8, Flip,      false, {4, 5, 6, 6, 7, 8, 8, 9, 9, 9, 11}),
        Row(win_point_fifth_ball,        'l', 4, 30,  8, Any,       false, {2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6}),
        Row(play_match_perfect_serves,   'm', 5, 40, 12, Any,       false, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}),
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
