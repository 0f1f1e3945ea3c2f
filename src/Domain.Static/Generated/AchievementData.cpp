/*
 * Holds the table that ties each achievement of the game to its key and to its ids on the Apple
 * and Android platforms. The ids in the first column are the constants of AchievementId.h, in the
 * same order. The numbers in the platform ids do not line up, so neither can be worked out from
 * the other: chopper ends in 11 for Apple and in 01 for Android. Keys are single letters that
 * differ by case, so they must be compared exactly: "d" is chopper, while "D" is unlock_rune.
 */
#include "Domain.Static/Generated/AchievementId.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Achievement.h"

#include <span>

namespace Quandrel::Games::Vtx {

// The rows are a function-local static, built on the first call and kept until the program ends,
// so the returned span and pointers into it stay valid after the call. Rows that stop after the
// Android id leave the incremental flag and the target at their defaults. An incremental row gives
// both: perfect_three counts to 3, hit_10k_balls to 10000. A new row needs a constant in
// AchievementId.h and a key that no other row uses.
std::span<const Achievement> AchievementData::All() {
    using namespace AchievementId;

    // clang-format off
    static const Achievement rows[] = {
        // Id, key, Apple id, Android id, incremental, target
        {chopper,             "d", "ACHVMNT_11", "SpinzyAchievmnt_01", true,  5000},
        {driver,              "g", "ACHVMNT_14", "SpinzyAchievmnt_02", true,  5000},
        {flipper,             "e", "ACHVMNT_12", "SpinzyAchievmnt_03", true,  5000},
        {great_escape,        "l", "ACHVMNT_19", "SpinzyAchievmnt_04"},
        {hit_1k_balls,        "W", "ACHVMNT_04", "SpinzyAchievmnt_05", true,  1000},
        {hit_10k_balls,       "X", "ACHVMNT_05", "SpinzyAchievmnt_06", true, 10000},
        {looper,              "f", "ACHVMNT_13", "SpinzyAchievmnt_07", true,  5000},
        {pusher,              "h", "ACHVMNT_15", "SpinzyAchievmnt_08", true,  5000},
        {perfect_three,       "i", "ACHVMNT_16", "SpinzyAchievmnt_09", true,     3},
        {perfect_match,       "o", "ACHVMNT_22", "SpinzyAchievmnt_10"},
        {phoenix,             "j", "ACHVMNT_17", "SpinzyAchievmnt_11"},
        {reach_league_pro,    "T", "ACHVMNT_01", "SpinzyAchievmnt_12"},
        {reach_league_golden, "U", "ACHVMNT_02", "SpinzyAchievmnt_13"},
        {reach_legend,        "V", "ACHVMNT_03", "SpinzyAchievmnt_14"},
        {raw_victory,         "m", "ACHVMNT_20", "SpinzyAchievmnt_15"},
        {start_season_2,      "J", "SEASON_02",  "SpinzyAchievmnt_16"},
        {start_season_3,      "K", "SEASON_03",  "SpinzyAchievmnt_17"},
        {start_season_4,      "L", "SEASON_04",  "SpinzyAchievmnt_18"},
        {start_season_5,      "M", "SEASON_05",  "SpinzyAchievmnt_19"},
        {start_season_6,      "N", "SEASON_06",  "SpinzyAchievmnt_20"},
        {start_season_7,      "O", "SEASON_07",  "SpinzyAchievmnt_21"},
        {start_season_8,      "P", "SEASON_08",  "SpinzyAchievmnt_22"},
        {start_season_9,      "Q", "SEASON_09",  "SpinzyAchievmnt_23"},
        {start_season_10,     "R", "SEASON_10",  "SpinzyAchievmnt_24"},
        {start_season_11,     "S", "SEASON_11",  "SpinzyAchievmnt_25"},
        {smasher,             "c", "ACHVMNT_10", "SpinzyAchievmnt_26", true,  5000},
        {unlock_brody,        "A", "CHAR_02",    "SpinzyAchievmnt_27"},
        {unlock_sherman,      "B", "CHAR_03",    "SpinzyAchievmnt_28"},
        {unlock_jiyu,         "C", "CHAR_04",    "SpinzyAchievmnt_29"},
        {unlock_rune,         "D", "CHAR_05",    "SpinzyAchievmnt_30"},
        {unlock_nana,         "E", "CHAR_06",    "SpinzyAchievmnt_31"},
        {unlock_jatt,         "F", "CHAR_07",    "SpinzyAchievmnt_32"},
        {unlock_kosmo,        "G", "CHAR_08",    "SpinzyAchievmnt_33"},
        {unlock_romy,         "H", "CHAR_09",    "SpinzyAchievmnt_34"},
        {unlock_cho,          "I", "CHAR_10",    "SpinzyAchievmnt_35"},
        {underdog,            "k", "ACHVMNT_18", "SpinzyAchievmnt_36"},
        {ultimate_tandle,     "n", "ACHVMNT_21", "SpinzyAchievmnt_37"},
        {win_10_matches,      "Y", "ACHVMNT_06", "SpinzyAchievmnt_38", true,    10},
        {win_100_matches,     "Z", "ACHVMNT_07", "SpinzyAchievmnt_39", true,   100},
        {win_500_matches,     "a", "ACHVMNT_08", "SpinzyAchievmnt_40", true,   500},
        {win_1000_matches,    "b", "ACHVMNT_09", "SpinzyAchievmnt_41", true,  1000},
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
