/*
 * Builds the playable characters once, each with a list of attributes for power levels 1 to 13. A
 * constant table per character supplies the numeric stats, and the row in All supplies identity,
 * rarity, weights and the power level at which each shot unlocks. With joins the two: it walks the
 * stats and works out from the unlock levels which shots are usable and which one is new at each
 * level. The player level comes from LevelData, whose table is therefore built first if it does
 * not exist yet.
 */
#include "Core/Ids.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Level.h"

#include <optional>
#include <span>

namespace Quandrel::Games::Vtx {

namespace {

// One line of a stats table, filled by position. The order of the members is the order of the
// columns, and five of them are floats, so two swapped columns would compile and quietly exchange
// attributes.
struct Stats {
    // The power level that With compares with the unlock levels, not the player level that At
    // looks up.
    int Level;
    float Backspin;
    float SmashPower;
    float Tactics;
    float Topspin;
    // This column is the same in all ten tables, from 0.050 at level 1 to 1.000 at level 13.
    float Stamina;
};

// clang-format off
// Power level, backspin, smash power, tactics, topspin, stamina
constexpr Stats MarvaStats[] = {
    { 1, 0.113f, 0.048f, 0.048f, 0.078f, 0.050f},
    { 2, 0.172f, 0.111f, 0.124f, 0.153f, 0.129f},
    { 3, 0.230f, 0.173f, 0.200f, 0.229f, 0.208f},
    { 4, 0.288f, 0.236f, 0.276f, 0.304f, 0.287f},
    { 5, 0.346f, 0.299f, 0.352f, 0.379f, 0.367f},
    { 6, 0.404f, 0.361f, 0.428f, 0.454f, 0.446f},
    { 7, 0.462f, 0.424f, 0.504f, 0.529f, 0.525f},
    { 8, 0.520f, 0.487f, 0.580f, 0.604f, 0.604f},
    { 9, 0.578f, 0.549f, 0.656f, 0.679f, 0.683f},
    {10, 0.636f, 0.612f, 0.732f, 0.755f, 0.762f},
    {11, 0.694f, 0.675f, 0.808f, 0.830f, 0.842f},
    {12, 0.752f, 0.737f, 0.884f, 0.905f, 0.921f},
    {13, 0.810f, 0.800f, 0.960f, 0.980f, 1.000f},
};

constexpr Stats BrodyStats[] = {
    { 1, 0.093f, 0.037f, 0.037f, 0.083f, 0.050f},
    { 2, 0.111f, 0.086f, 0.097f, 0.145f, 0.129f},
    { 3, 0.129f, 0.134f, 0.156f, 0.207f, 0.208f},
    { 4, 0.147f, 0.183f, 0.216f, 0.270f, 0.287f},
    { 5, 0.165f, 0.232f, 0.275f, 0.332f, 0.367f},
    { 6, 0.183f, 0.280f, 0.334f, 0.394f, 0.446f},
    { 7, 0.202f, 0.329f, 0.394f, 0.457f, 0.525f},
    { 8, 0.220f, 0.377f, 0.453f, 0.519f, 0.604f},
    { 9, 0.238f, 0.426f, 0.512f, 0.581f, 0.683f},
    {10, 0.256f, 0.474f, 0.572f, 0.643f, 0.762f},
    {11, 0.274f, 0.523f, 0.631f, 0.706f, 0.842f},
    {12, 0.292f, 0.571f, 0.691f, 0.768f, 0.921f},
    {13, 0.310f, 0.620f, 0.750f, 0.830f, 1.000f},
};

// Tactics ends at 0.980, as backspin does, but starts far lower, at 0.049 against 0.127, so the
// two columns meet only at level 13.
constexpr Stats ShermanStats[] = {
    { 1, 0.127f, 0.068f, 0.049f, 0.117f, 0.050f},
    { 2, 0.199f, 0.133f, 0.127f, 0.182f, 0.129f},
    { 3, 0.270f, 0.198f, 0.204f, 0.247f, 0.208f},
    { 4, 0.341f, 0.264f, 0.282f, 0.313f, 0.287f},
    { 5, 0.412f, 0.329f, 0.359f, 0.378f, 0.367f},
    { 6, 0.483f, 0.394f, 0.437f, 0.443f, 0.446f},
    { 7, 0.554f, 0.459f, 0.514f, 0.508f, 0.525f},
    { 8, 0.625f, 0.524f, 0.592f, 0.574f, 0.604f},
    { 9, 0.696f, 0.589f, 0.670f, 0.639f, 0.683f},
    {10, 0.767f, 0.654f, 0.747f, 0.704f, 0.762f},
    {11, 0.838f, 0.720f, 0.825f, 0.769f, 0.842f},
    {12, 0.909f, 0.785f, 0.902f, 0.835f, 0.921f},
    {13, 0.980f, 0.850f, 0.980f, 0.900f, 1.000f},
};

// Topspin and smash power lead here, while backspin ends at 0.340 and tactics at 0.520.
constexpr Stats JattStats[] = {
    { 1, 0.102f, 0.176f, 0.026f, 0.190f, 0.050f},
    { 2, 0.122f, 0.235f, 0.067f, 0.253f, 0.129f},
    { 3, 0.142f, 0.293f, 0.108f, 0.317f, 0.208f},
    { 4, 0.162f, 0.352f, 0.149f, 0.380f, 0.287f},
    { 5, 0.181f, 0.411f, 0.191f, 0.443f, 0.367f},
    { 6, 0.201f, 0.469f, 0.232f, 0.507f, 0.446f},
    { 7, 0.221f, 0.528f, 0.273f, 0.570f, 0.525f},
    { 8, 0.241f, 0.587f, 0.314f, 0.633f, 0.604f},
    { 9, 0.261f, 0.645f, 0.355f, 0.697f, 0.683f},
    {10, 0.281f, 0.704f, 0.397f, 0.760f, 0.762f},
    {11, 0.300f, 0.763f, 0.438f, 0.823f, 0.842f},
    {12, 0.320f, 0.821f, 0.479f, 0.887f, 0.921f},
    {13, 0.340f, 0.880f, 0.520f, 0.950f, 1.000f},
};

// Backspin, smash power and topspin start at a fifth of their final value, as in 0.164 against
// 0.820, while tactics starts at about a twentieth.
constexpr Stats NanaStats[] = {
    { 1, 0.164f, 0.122f, 0.048f, 0.168f, 0.050f},
    { 2, 0.219f, 0.163f, 0.123f, 0.224f, 0.129f},
    { 3, 0.273f, 0.203f, 0.198f, 0.280f, 0.208f},
    { 4, 0.328f, 0.244f, 0.273f, 0.336f, 0.287f},
    { 5, 0.383f, 0.285f, 0.348f, 0.392f, 0.367f},
    { 6, 0.437f, 0.325f, 0.423f, 0.448f, 0.446f},
    { 7, 0.492f, 0.366f, 0.499f, 0.504f, 0.525f},
    { 8, 0.547f, 0.407f, 0.574f, 0.560f, 0.604f},
    { 9, 0.601f, 0.447f, 0.649f, 0.616f, 0.683f},
    {10, 0.656f, 0.488f, 0.724f, 0.672f, 0.762f},
    {11, 0.711f, 0.529f, 0.800f, 0.728f, 0.842f},
    {12, 0.765f, 0.569f, 0.875f, 0.784f, 0.921f},
    {13, 0.820f, 0.610f, 0.950f, 0.840f, 1.000f},
};

constexpr Stats JiyuStats[] = {
    { 1, 0.114f, 0.065f, 0.041f, 0.117f, 0.050f},
    { 2, 0.163f, 0.114f, 0.105f, 0.168f, 0.129f},
    { 3, 0.213f, 0.163f, 0.169f, 0.219f, 0.208f},
    { 4, 0.263f, 0.211f, 0.233f, 0.270f, 0.287f},
    { 5, 0.312f, 0.260f, 0.297f, 0.321f, 0.367f},
    { 6, 0.362f, 0.309f, 0.361f, 0.372f, 0.446f},
    { 7, 0.412f, 0.357f, 0.425f, 0.423f, 0.525f},
    { 8, 0.462f, 0.406f, 0.489f, 0.474f, 0.604f},
    { 9, 0.511f, 0.455f, 0.553f, 0.526f, 0.683f},
    {10, 0.561f, 0.504f, 0.618f, 0.577f, 0.762f},
    {11, 0.611f, 0.552f, 0.682f, 0.628f, 0.842f},
    {12, 0.660f, 0.601f, 0.746f, 0.679f, 0.921f},
    {13, 0.710f, 0.650f, 0.810f, 0.730f, 1.000f},
};

// The tactics column matches the one in ShermanStats row for row; the two are separate copies, so
// a change to one does not reach the other.
constexpr Stats RuneStats[] = {
    { 1, 0.087f, 0.196f, 0.049f, 0.194f, 0.050f},
    { 2, 0.103f, 0.261f, 0.127f, 0.259f, 0.129f},
    { 3, 0.119f, 0.327f, 0.204f, 0.323f, 0.208f},
    { 4, 0.135f, 0.392f, 0.282f, 0.388f, 0.287f},
    { 5, 0.151f, 0.457f, 0.359f, 0.453f, 0.367f},
    { 6, 0.167f, 0.523f, 0.437f, 0.517f, 0.446f},
    { 7, 0.183f, 0.588f, 0.514f, 0.582f, 0.525f},
    { 8, 0.200f, 0.653f, 0.592f, 0.647f, 0.604f},
    { 9, 0.216f, 0.719f, 0.670f, 0.711f, 0.683f},
    {10, 0.232f, 0.784f, 0.747f, 0.776f, 0.762f},
    {11, 0.248f, 0.849f, 0.825f, 0.841f, 0.842f},
    {12, 0.264f, 0.915f, 0.902f, 0.905f, 0.921f},
    {13, 0.280f, 0.980f, 0.980f, 0.970f, 1.000f},
};

// Tactics ends at 0.440, the lowest final value for tactics among the ten tables.
constexpr Stats KosmoStats[] = {
    { 1, 0.206f, 0.180f, 0.022f, 0.223f, 0.050f},
    { 2, 0.261f, 0.228f, 0.057f, 0.282f, 0.129f},
    { 3, 0.315f, 0.275f, 0.092f, 0.341f, 0.208f},
    { 4, 0.370f, 0.323f, 0.127f, 0.400f, 0.287f},
    { 5, 0.424f, 0.370f, 0.161f, 0.459f, 0.367f},
    { 6, 0.479f, 0.417f, 0.196f, 0.518f, 0.446f},
    { 7, 0.533f, 0.465f, 0.231f, 0.577f, 0.525f},
    { 8, 0.588f, 0.512f, 0.266f, 0.635f, 0.604f},
    { 9, 0.642f, 0.560f, 0.301f, 0.694f, 0.683f},
    {10, 0.697f, 0.608f, 0.336f, 0.753f, 0.762f},
    {11, 0.751f, 0.655f, 0.370f, 0.812f, 0.842f},
    {12, 0.805f, 0.703f, 0.405f, 0.871f, 0.921f},
    {13, 0.860f, 0.750f, 0.440f, 0.930f, 1.000f},
};

// Backspin and smash power hold equal values in each row.
constexpr Stats RomyStats[] = {
    { 1, 0.242f, 0.242f, 0.044f, 0.208f, 0.050f},
    { 2, 0.299f, 0.299f, 0.115f, 0.257f, 0.129f},
    { 3, 0.356f, 0.356f, 0.185f, 0.307f, 0.208f},
    { 4, 0.414f, 0.414f, 0.256f, 0.356f, 0.287f},
    { 5, 0.471f, 0.471f, 0.326f, 0.405f, 0.367f},
    { 6, 0.529f, 0.529f, 0.397f, 0.455f, 0.446f},
    { 7, 0.586f, 0.586f, 0.467f, 0.504f, 0.525f},
    { 8, 0.643f, 0.643f, 0.538f, 0.553f, 0.604f},
    { 9, 0.701f, 0.701f, 0.608f, 0.603f, 0.683f},
    {10, 0.758f, 0.758f, 0.679f, 0.652f, 0.762f},
    {11, 0.815f, 0.815f, 0.749f, 0.701f, 0.842f},
    {12, 0.873f, 0.873f, 0.820f, 0.751f, 0.921f},
    {13, 0.930f, 0.930f, 0.890f, 0.800f, 1.000f},
};

constexpr Stats ChoStats[] = {
    { 1, 0.232f, 0.252f, 0.040f, 0.260f, 0.050f},
    { 2, 0.282f, 0.306f, 0.102f, 0.316f, 0.129f},
    { 3, 0.332f, 0.360f, 0.165f, 0.372f, 0.208f},
    { 4, 0.382f, 0.414f, 0.227f, 0.428f, 0.287f},
    { 5, 0.432f, 0.468f, 0.290f, 0.484f, 0.367f},
    { 6, 0.481f, 0.522f, 0.352f, 0.539f, 0.446f},
    { 7, 0.531f, 0.576f, 0.415f, 0.595f, 0.525f},
    { 8, 0.581f, 0.630f, 0.477f, 0.651f, 0.604f},
    { 9, 0.631f, 0.684f, 0.540f, 0.707f, 0.683f},
    {10, 0.681f, 0.738f, 0.602f, 0.763f, 0.762f},
    {11, 0.730f, 0.792f, 0.665f, 0.818f, 0.842f},
    {12, 0.780f, 0.846f, 0.728f, 0.874f, 0.921f},
    {13, 0.830f, 0.900f, 0.790f, 0.930f, 1.000f},
};
// clang-format on

ProShot ProShotGainedAt(const Character& character, int level) {
    // An empty unlock level never equals a number, so a shot the character cannot learn is passed
    // over without a separate check. Only one shot can be reported for a level, and the earlier
    // test wins if two share it. No character in the table has two pro shots at one level, and a
    // new row should keep to that or the later one goes unreported.
    if (character.ChopAtPowerLevel == level) {
        return ProShot::Chop;
    }
    if (character.ChopServeAtPowerLevel == level) {
        return ProShot::ChopServe;
    }
    if (character.FlipAtPowerLevel == level) {
        return ProShot::Flip;
    }
    return character.LoopAtPowerLevel == level ? ProShot::Loop : ProShot::None;
}

MegaShot MegaShotGainedAt(const Character& character, int level) {
    // Works as ProShotGainedAt does, with mega chop tested ahead of mega loop. Kosmo passes 9 and
    // 13, so level 9 gives Chop, level 13 gives Loop, and the levels between give None.
    if (character.MegaChopAtPowerLevel == level) {
        return MegaShot::Chop;
    }
    return character.MegaLoopAtPowerLevel == level ? MegaShot::Loop : MegaShot::None;
}

/// Completes a character with one row of attributes for each row of stats; its shots follow from their unlock levels.
Character With(std::span<const Stats> table, Character character) {
    // Rows are added in table order, so the entry for power level n lands at index n - 1 as long
    // as the table starts at 1 and skips nothing.
    for (const Stats& stats : table) {
        // True from the unlock level onwards, and false for good when there is none; the first
        // test also keeps an empty optional from being read. With Brody's loop at 3, levels 1 and
        // 2 give false and levels 3 to 13 give true.
        const auto reached = [&](std::optional<int> unlock) { return unlock && stats.Level >= *unlock; };
        // The Can flags stay on once a shot is reached, while MegaShot and ProShot name a shot
        // only at the level that brings it. For Brody, CanLoop holds from level 3, but ProShot is
        // Loop at level 3 alone. Members are set by name because their order differs from that of
        // Stats: stamina comes before smash power here.
        character.Powers.push_back({.Level = stats.Level,
                                    .Backspin = stats.Backspin,
                                    .CanChop = reached(character.ChopAtPowerLevel),
                                    .CanChopServe = reached(character.ChopServeAtPowerLevel),
                                    .CanFlip = reached(character.FlipAtPowerLevel),
                                    .CanLoop = reached(character.LoopAtPowerLevel),
                                    .CanMegaChop = reached(character.MegaChopAtPowerLevel),
                                    .CanMegaLoop = reached(character.MegaLoopAtPowerLevel),
                                    .Stamina = stats.Stamina,
                                    .SmashPower = stats.SmashPower,
                                    .Tactics = stats.Tactics,
                                    .Topspin = stats.Topspin,
                                    .MegaShot = MegaShotGainedAt(character, stats.Level),
                                    .ProShot = ProShotGainedAt(character, stats.Level)});
    }
    return character;
}

// Finds a player level by position, which relies on LevelData numbering its rows from 1 without
// gaps. The number must lie between 1 and the last level, since the index is not checked. The
// reference points into a static vector that is not changed after it is built.
const Level& At(int levelNum) {
    return LevelData::All()[levelNum - 1];
}

} // namespace

// The level given to At repeats what LevelData says: Kosmo has At(19), and level 19 there rewards
// Unlock(Kosmo). Change both together. The four weights go with the rarity, so all Common rows
// share one set, as do the Rare and the Epic ones. Rows are not sorted by player level: Jatt at 15
// stands before Nana at 11. Nothing checks that a row is paired with its own stats table, and the
// last braces leave the list of powers empty for With to fill.
std::span<const Character> CharacterData::All() {
    using enum CharacterId;
    using enum CharacterRarity;
    using enum CharacterType;
    // Converts to an empty optional, which the helpers above read as a shot that is not learned at
    // any power level.
    constexpr auto Never = std::nullopt;

    // clang-format off
    static const Character rows[] = {
        // Id, name, type, rarity, player level, weights; power levels of chop, chop serve, flip, loop, mega chop, mega loop
        With(MarvaStats,   {Marva,   "Marva",   AllRounder, Common, At(1),  {60, 50, 40, 30}, Never,     2, Never, Never, Never, Never, {}}),
        With(BrodyStats,   {Brody,   "Brody",   Attacker,   Rare,   At(2),  {30, 35, 30, 35}, Never, Never, Never,     3, Never,    10, {}}),
        With(ShermanStats, {Sherman, "Sherman", Defender,   Common, At(4),  {60, 50, 40, 30},     2,     1, Never, Never,     5, Never, {}}),
        With(JattStats,    {Jatt,    "Jatt",    Attacker,   Epic,   At(15), {10, 15, 30, 35}, Never, Never, Never,     1, Never,     6, {}}),
        With(NanaStats,    {Nana,    "Nana",    AllRounder, Common, At(11), {60, 50, 40, 30},     3,     2,     1, Never, Never, Never, {}}),
        With(JiyuStats,    {Jiyu,    "Ji-Yu",   AllRounder, Common, At(6),  {60, 50, 40, 30},     4,     1,     5,     3, Never,    11, {}}),
        With(RuneStats,    {Rune,    "Rune",    Attacker,   Rare,   At(8),  {30, 35, 30, 35}, Never, Never,     2, Never, Never, Never, {}}),
        With(KosmoStats,   {Kosmo,   "Kosmo",   AllRounder, Rare,   At(19), {30, 35, 30, 35},     1,     3, Never,     2,     9,    13, {}}),
        With(RomyStats,    {Romy,    "Romy",    Defender,   Common, At(23), {60, 50, 40, 30},     2,     1,     3, Never,     6, Never, {}}),
        With(ChoStats,     {Cho,     "Cho",     AllRounder, Epic,   At(27), {10, 15, 30, 35},     3,     4,     2,     1,    13,    10, {}}),
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
