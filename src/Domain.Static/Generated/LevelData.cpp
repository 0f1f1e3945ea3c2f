/*
 * Holds the 200 player levels and builds the full Level records from them on first use. The
 * constant table gives each level's number, league, group, lowest trophy count and reward, the
 * last through small helpers that wrap an amount, character or pack. Build then derives what
 * depends on the neighbouring row: the end of the trophy range, the reward of the next level, and
 * whether a level is the first or last. All keeps the result in a static vector, which
 * CharacterData.cpp also reads by position.
 */
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/LevelReward.h"
#include "Domain.Static/Models/PowerPack.h"

#include <optional>
#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using enum CharacterId;
using enum LeagueGroup;
using enum PowerPackType;

// The hand-written part of a level. Whatever can be worked out from the row after it is left to
// Build, so a threshold is written in one place only.
struct Row {
    // Must equal the row's position counted from 1. Build uses it as the index of the following
    // row, and At in CharacterData.cpp looks levels up the same way, so a row put in the middle
    // means renumbering those after it.
    int Number;
    // Does not fall from one row to the next. Leagues 1 to 4 are Juniors, 5 to 10 Pros and 11
    // Golden, so League and Group have to change together.
    int League;
    LeagueGroup Group;
    // Must rise from row to row, because the range of a level ends one below the next threshold;
    // an equal or lower value would put the end before the start.
    int Trophies;
    // Held by value as the common type that each kind of reward converts to, so one table can mix
    // them and still be a compile-time constant.
    ILevelReward Reward;
};

// Carries the id alone and not the character's record, so building the levels does not call for
// the character table, which itself needs the levels. The ten unlocks lie between levels 1 and 27
// and match the levels given in CharacterData.cpp.
constexpr ILevelReward Unlock(CharacterId id) {
    return CharLevelReward{id};
}

// Pays soft currency; the amounts in the table are 750 and 1000.
constexpr ILevelReward Coins(int amount) {
    return SoftCcyLevelReward{SoftCcy(amount)};
}

// Pays hard currency. The table gives 10 at the first level of leagues 2 to 11, such as level 3
// for league 2, and 30 at level 200.
constexpr ILevelReward Gems(int amount) {
    return HardCcyLevelReward{HardCcy(amount)};
}

// Pays firm currency, a third balance apart from coins and gems; each use in the table is 1500.
constexpr ILevelReward Credits(int amount) {
    return FirmCcyLevelReward{FirmCcy(amount)};
}

// Names a pack by type only; its contents are not part of the level. The table uses three, at
// levels 30, 37 and 170.
constexpr ILevelReward Pack(PowerPackType type) {
    return PowerPackLevelReward{type};
}

// clang-format off
constexpr Row Rows[] = {
    // Level, league, group, lowest trophy count, reward
    {  1,  1, Juniors,    0, Unlock(Marva)},
    {  2,  1, Juniors,    1, Unlock(Brody)},
    {  3,  2, Juniors,   12, Gems(10)},
    {  4,  2, Juniors,   23, Unlock(Sherman)},
    {  5,  2, Juniors,   34, Coins(750)},
    {  6,  2, Juniors,   46, Unlock(Jiyu)},
    {  7,  2, Juniors,   59, Coins(750)},
    {  8,  2, Juniors,   72, Unlock(Rune)},
    {  9,  3, Juniors,   85, Gems(10)},
    { 10,  3, Juniors,   99, Coins(1000)},
    { 11,  3, Juniors,  113, Unlock(Nana)},
    { 12,  3, Juniors,  127, Coins(1000)},
    { 13,  3, Juniors,  141, Credits(1500)},
    { 14,  3, Juniors,  156, Coins(1000)},
    { 15,  3, Juniors,  171, Unlock(Jatt)},
    { 16,  3, Juniors,  186, Coins(1000)},
    { 17,  4, Juniors,  202, Gems(10)},
    { 18,  4, Juniors,  217, Coins(1000)},
    { 19,  4, Juniors,  233, Unlock(Kosmo)},
    { 20,  4, Juniors,  249, Coins(750)},
    { 21,  4, Juniors,  265, Coins(1000)},
    { 22,  4, Juniors,  281, Credits(1500)},
    { 23,  4, Juniors,  298, Unlock(Romy)},
    { 24,  4, Juniors,  314, Coins(1000)},
    { 25,  4, Juniors,  331, Credits(1500)},
    { 26,  4, Juniors,  348, Coins(1000)},
    { 27,  4, Juniors,  365, Unlock(Cho)},
    { 28,  4, Juniors,  382, Coins(1000)},
    { 29,  5, Pros,     399, Gems(10)},
    { 30,  5, Pros,     417, Pack(PP01)},
    { 31,  5, Pros,     434, Coins(1000)},
    { 32,  5, Pros,     452, Credits(1500)},
    { 33,  5, Pros,     470, Coins(750)},
    { 34,  5, Pros,     488, Coins(1000)},
    { 35,  5, Pros,     506, Credits(1500)},
    { 36,  5, Pros,     524, Coins(750)},
    { 37,  5, Pros,     542, Pack(PP02)},
    { 38,  5, Pros,     560, Coins(750)},
    { 39,  5, Pros,     578, Credits(1500)},
    { 40,  5, Pros,     597, Coins(750)},
    { 41,  5, Pros,     616, Coins(1000)},
    { 42,  5, Pros,     634, Coins(750)},
    { 43,  5, Pros,     653, Credits(1500)},
    { 44,  6, Pros,     672, Gems(10)},
    { 45,  6, Pros,     691, Coins(750)},
    { 46,  6, Pros,     710, Coins(1000)},
    { 47,  6, Pros,     729, Credits(1500)},
    { 48,  6, Pros,     748, Coins(750)},
    { 49,  6, Pros,     767, Coins(1000)},
    { 50,  6, Pros,     787, Coins(750)},
    { 51,  6, Pros,     806, Credits(1500)},
    { 52,  6, Pros,     826, Coins(750)},
    { 53,  6, Pros,     845, Coins(1000)},
    { 54,  6, Pros,     865, Coins(750)},
    { 55,  6, Pros,     885, Credits(1500)},
    { 56,  6, Pros,     904, Coins(750)},
    { 57,  6, Pros,     924, Coins(1000)},
    { 58,  6, Pros,     944, Coins(750)},
    { 59,  6, Pros,     964, Credits(1500)},
    { 60,  6, Pros,     984, Coins(750)},
    { 61,  6, Pros,    1004, Coins(1000)},
    { 62,  6, Pros,    1025, Coins(750)},
    { 63,  7, Pros,    1045, Gems(10)},
    { 64,  7, Pros,    1065, Coins(750)},
    { 65,  7, Pros,    1086, Credits(1500)},
    { 66,  7, Pros,    1106, Coins(750)},
    { 67,  7, Pros,    1127, Coins(1000)},
    { 68,  7, Pros,    1147, Coins(750)},
    { 69,  7, Pros,    1168, Credits(1500)},
    { 70,  7, Pros,    1189, Coins(750)},
    { 71,  7, Pros,    1209, Coins(1000)},
    { 72,  7, Pros,    1230, Coins(750)},
    { 73,  7, Pros,    1251, Credits(1500)},
    { 74,  7, Pros,    1272, Coins(750)},
    { 75,  7, Pros,    1293, Coins(1000)},
    { 76,  7, Pros,    1314, Coins(750)},
    { 77,  7, Pros,    1335, Credits(1500)},
    { 78,  7, Pros,    1357, Coins(750)},
    { 79,  7, Pros,    1378, Coins(1000)},
    { 80,  7, Pros,    1399, Coins(750)},
    { 81,  7, Pros,    1421, Credits(1500)},
    { 82,  7, Pros,    1442, Coins(750)},
    { 83,  7, Pros,    1463, Coins(1000)},
    { 84,  8, Pros,    1485, Gems(10)},
    { 85,  8, Pros,    1507, Coins(750)},
    { 86,  8, Pros,    1528, Credits(1500)},
    { 87,  8, Pros,    1550, Coins(1000)},
    { 88,  8, Pros,    1572, Coins(750)},
    { 89,  8, Pros,    1593, Coins(1000)},
    { 90,  8, Pros,    1615, Coins(750)},
    { 91,  8, Pros,    1637, Credits(1500)},
    { 92,  8, Pros,    1659, Coins(750)},
    { 93,  8, Pros,    1681, Coins(1000)},
    { 94,  8, Pros,    1703, Coins(750)},
    { 95,  8, Pros,    1725, Credits(1500)},
    { 96,  8, Pros,    1747, Coins(750)},
    { 97,  8, Pros,    1769, Coins(1000)},
    { 98,  8, Pros,    1791, Coins(750)},
    { 99,  8, Pros,    1814, Credits(1500)},
    {100,  8, Pros,    1836, Coins(750)},
    {101,  8, Pros,    1858, Coins(1000)},
    {102,  8, Pros,    1881, Coins(750)},
    {103,  8, Pros,    1903, Credits(1500)},
    {104,  8, Pros,    1926, Coins(750)},
    {105,  8, Pros,    1948, Coins(1000)},
    {106,  8, Pros,    1971, Credits(1500)},
    {107,  8, Pros,    1993, Coins(750)},
    {108,  8, Pros,    2016, Coins(1000)},
    {109,  9, Pros,    2039, Gems(10)},
    {110,  9, Pros,    2061, Coins(750)},
    {111,  9, Pros,    2084, Coins(1000)},
    {112,  9, Pros,    2107, Credits(1500)},
    {113,  9, Pros,    2130, Coins(750)},
    {114,  9, Pros,    2153, Coins(1000)},
    {115,  9, Pros,    2176, Coins(750)},
    {116,  9, Pros,    2199, Credits(1500)},
    {117,  9, Pros,    2222, Coins(750)},
    {118,  9, Pros,    2245, Coins(1000)},
    {119,  9, Pros,    2268, Coins(750)},
    {120,  9, Pros,    2291, Credits(1500)},
    {121,  9, Pros,    2314, Coins(750)},
    {122,  9, Pros,    2337, Coins(1000)},
    {123,  9, Pros,    2360, Coins(750)},
    {124,  9, Pros,    2384, Credits(1500)},
    {125,  9, Pros,    2407, Coins(750)},
    {126,  9, Pros,    2430, Coins(1000)},
    {127,  9, Pros,    2454, Credits(1500)},
    {128,  9, Pros,    2477, Coins(1000)},
    {129,  9, Pros,    2501, Coins(750)},
    {130,  9, Pros,    2524, Coins(1000)},
    {131,  9, Pros,    2548, Credits(1500)},
    {132,  9, Pros,    2571, Coins(1000)},
    {133,  9, Pros,    2595, Coins(750)},
    {134,  9, Pros,    2619, Coins(1000)},
    {135,  9, Pros,    2642, Credits(1500)},
    {136,  9, Pros,    2666, Coins(1000)},
    {137, 10, Pros,    2690, Gems(10)},
    {138, 10, Pros,    2714, Coins(750)},
    {139, 10, Pros,    2737, Credits(1500)},
    {140, 10, Pros,    2761, Coins(1000)},
    {141, 10, Pros,    2785, Coins(750)},
    {142, 10, Pros,    2809, Coins(1000)},
    {143, 10, Pros,    2833, Credits(1500)},
    {144, 10, Pros,    2857, Coins(1000)},
    {145, 10, Pros,    2881, Coins(750)},
    {146, 10, Pros,    2905, Coins(1000)},
    {147, 10, Pros,    2929, Coins(750)},
    {148, 10, Pros,    2953, Credits(1500)},
    {149, 10, Pros,    2978, Coins(1000)},
    {150, 10, Pros,    3002, Coins(750)},
    {151, 10, Pros,    3026, Coins(1000)},
    {152, 10, Pros,    3050, Coins(750)},
    {153, 10, Pros,    3075, Credits(1500)},
    {154, 10, Pros,    3099, Coins(1000)},
    {155, 10, Pros,    3123, Coins(750)},
    {156, 10, Pros,    3148, Coins(1000)},
    {157, 10, Pros,    3172, Coins(750)},
    {158, 10, Pros,    3197, Credits(1500)},
    {159, 10, Pros,    3221, Coins(1000)},
    {160, 10, Pros,    3246, Coins(750)},
    {161, 10, Pros,    3270, Coins(1000)},
    {162, 10, Pros,    3295, Credits(1500)},
    {163, 10, Pros,    3319, Coins(1000)},
    {164, 10, Pros,    3344, Coins(1000)},
    {165, 10, Pros,    3369, Credits(1500)},
    {166, 10, Pros,    3393, Coins(1000)},
    {167, 10, Pros,    3418, Coins(1000)},
    {168, 10, Pros,    3443, Credits(1500)},
    {169, 11, Golden,  3468, Gems(10)},
    {170, 11, Golden,  3492, Pack(PP03)},
    {171, 11, Golden,  3517, Coins(750)},
    {172, 11, Golden,  3542, Credits(1500)},
    {173, 11, Golden,  3567, Coins(1000)},
    {174, 11, Golden,  3592, Coins(1000)},
    {175, 11, Golden,  3617, Credits(1500)},
    {176, 11, Golden,  3642, Coins(1000)},
    {177, 11, Golden,  3667, Credits(1500)},
    {178, 11, Golden,  3692, Coins(1000)},
    {179, 11, Golden,  3717, Coins(1000)},
    {180, 11, Golden,  3742, Credits(1500)},
    {181, 11, Golden,  3767, Coins(1000)},
    {182, 11, Golden,  3792, Coins(1000)},
    {183, 11, Golden,  3818, Coins(1000)},
    {184, 11, Golden,  3843, Credits(1500)},
    {185, 11, Golden,  3868, Coins(1000)},
    {186, 11, Golden,  3893, Coins(1000)},
    {187, 11, Golden,  3919, Credits(1500)},
    {188, 11, Golden,  3944, Coins(1000)},
    {189, 11, Golden,  3969, Coins(1000)},
    {190, 11, Golden,  3995, Credits(1500)},
    {191, 11, Golden,  4020, Coins(1000)},
    {192, 11, Golden,  4046, Coins(1000)},
    {193, 11, Golden,  4071, Credits(1500)},
    {194, 11, Golden,  4097, Coins(1000)},
    {195, 11, Golden,  4122, Coins(1000)},
    {196, 11, Golden,  4148, Coins(1000)},
    {197, 11, Golden,  4173, Credits(1500)},
    {198, 11, Golden,  4199, Coins(1000)},
    {199, 11, Golden,  4224, Coins(1000)},
    {200, 11, Golden,  4250, Gems(30)},
};
// clang-format on

std::vector<Level> Build() {
    // Growing the vector moves records already added, which does no harm here because no reference
    // to them is given out until the vector is complete.
    std::vector<Level> levels;
    for (const Row& row : Rows) {
        // Numbers start at 1 and indexes at 0, so a row's own number is the index of the row after
        // it: level 1 reads Rows[1], which is level 2. Level 200 fails the test, as 200 is not
        // below 200, and gets null instead of reading past the end. std::ssize is signed, which
        // keeps the comparison with an int free of sign conversion.
        const Row* next = row.Number < std::ssize(Rows) ? &Rows[row.Number] : nullptr;
        // Level 2 starts at 1 trophy and level 3 at 12, so level 2 gets the range 1 to 11 and
        // level 3's ten gems as its next reward. Level 1 covers 0 alone. The last level has no row
        // after it: both ends of its range are 4250, its next reward is empty and IsMaxLevel is
        // true. The last level is found from the size of the table, so added rows need no change
        // here.
        levels.push_back({.Number = row.Number,
                          .LeagueNum = row.League,
                          .TrophyRange = {row.Trophies, next ? next->Trophies - 1 : row.Trophies},
                          .TrophyThreshold = row.Trophies,
                          .LeagueGroup = row.Group,
                          .Reward = row.Reward,
                          .NextLevelReward = next ? std::optional(next->Reward) : std::nullopt,
                          .IsMinLevel = row.Number == 1,
                          .IsMaxLevel = !next});
    }
    // The records come out in table order, so level n sits at index n - 1.
    return levels;
}

} // namespace

// The span covers all levels in rising order of number and of trophy threshold, so a search by
// trophies can stop at the first threshold above the count.
std::span<const Level> LevelData::All() {
    // Built once, and C++ makes other threads wait while the first call runs. Build must not lead
    // back here: calling CharacterData::All from it would do so through At, and re-entering a
    // static that is still being initialised is undefined. The vector is const, so spans and
    // references into it hold until the program shuts down.
    static const std::vector<Level> levels = Build();
    return levels;
}

} // namespace Quandrel::Games::Vtx
