/*
 * Answers which colour goes with an id, a number or a screen name. Arenas, seasons and leagues are
 * rows in tables, read through RowOr, which falls back when there is no such row; the smaller sets
 * are switches whose default does the same job. The spin colours alone are computed, by
 * Attenuated. The functions keep no state, so the order of calls does not matter.
 */
#include "Presentation/Style/VtxColors.h"

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Game/Shots/ShotType.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx::VtxColors {

namespace {

using Engine::Color;

/// The fill above the backdrop, then the wipe.
constexpr ColorPair Arenas[] = {
    {{0.059f, 0.094f, 0.118f}, {0.141f, 0.435f, 0.596f}}, // Coach
    {{0.694f, 0.898f, 0.91f}, {0.118f, 0.408f, 0.412f}},  // Marva
    {{0.522f, 0.545f, 0.996f}, {0.29f, 0.22f, 0.243f}},   // Brody
    {{0.192f, 0.208f, 0.157f}, {0.314f, 0.302f, 0.235f}}, // Sherman
    {{0.184f, 0.063f, 0.227f}, {0.161f, 0.137f, 0.325f}}, // Jatt
    {{0.251f, 0.851f, 0.965f}, {0.196f, 0.271f, 0.149f}}, // Nana
    {{0.059f, 0.173f, 0.259f}, {0.157f, 0.306f, 0.408f}}, // JiYu
    {{0.208f, 0.204f, 0.204f}, {0.314f, 0.357f, 0.329f}}, // Rune
    {{0.004f, 0.757f, 0.929f}, {0.255f, 0.196f, 0.216f}}, // Kosmo
    {{0.118f, 0.157f, 0.204f}, {0.471f, 0.141f, 0.365f}}, // Romy
    {{1, 0.306f, 0.318f}, {0.22f, 0.063f, 0.063f}},       // Cho
};

// Row 0 is season 1, so the order of the rows is the order of the seasons. A new season is added
// at the end, and until then it shows the fallback chosen in GetForSeasonAnnouncementHexagons.
constexpr ColorPair SeasonHexagons[] = {
    {{0.224f, 0.549f, 0.737f}, {0.224f, 0.549f, 0.737f}}, // 1
    {{0.141f, 0.42f, 0.42f}, {0.106f, 0.294f, 0.29f}},    // 2
    {{0.455f, 0.353f, 0.337f}, {0.302f, 0.235f, 0.227f}}, // 3
    {{0.49f, 0.573f, 0.525f}, {0.357f, 0.42f, 0.384f}},   // 4
    {{0.541f, 0.173f, 0.396f}, {0.392f, 0.125f, 0.286f}}, // 5
    {{0.659f, 0.725f, 0.698f}, {0.478f, 0.525f, 0.506f}}, // 6
    {{0.373f, 0.651f, 0.157f}, {0.275f, 0.475f, 0.114f}}, // 7
    {{0.502f, 0, 0.835f}, {0.365f, 0, 0.604f}},           // 8
    {{0.294f, 0.729f, 0.816f}, {0.212f, 0.529f, 0.592f}}, // 9
    {{0.11f, 0.369f, 0.663f}, {0.082f, 0.271f, 0.482f}},  // 10
    {{0.776f, 0.243f, 0.149f}, {0.58f, 0.184f, 0.114f}},  // 11
    {{0.051f, 0.627f, 0.82f}, {0, 0.498f, 0.694f}},       // 12
    {{0.824f, 0.647f, 0.361f}, {0.51f, 0.314f, 0}},       // 13
    {{0.686f, 0.031f, 0.282f}, {0.365f, 0, 0.141f}},      // 14
    {{0.729f, 0.796f, 0.424f}, {0.451f, 0.522f, 0.129f}}, // 15
};

// Numbered like SeasonHexagons, and a new season needs a row in both tables. The first row also
// serves as the fallback for unlisted seasons and skin events.
constexpr ColorPair SeasonHoops[] = {
    {{0.098f, 0.525f, 0.957f}, {0.459f, 0.776f, 0.992f}}, // 1
    {{0.09f, 0.239f, 0.365f}, {0.129f, 0.737f, 0.663f}},  // 2
    {{0.498f, 0.486f, 0.973f}, {0.792f, 0.71f, 0.655f}},  // 3
    {{0.161f, 0.333f, 0.392f}, {0.447f, 0.663f, 0.608f}}, // 4
    {{0.051f, 0.243f, 0.38f}, {0.533f, 0.451f, 0.796f}},  // 5
    {{0.125f, 0.18f, 0.149f}, {0.349f, 0.733f, 0.831f}},  // 6
    {{0.114f, 0.475f, 0.682f}, {0.596f, 0.859f, 0.769f}}, // 7
    {{0.176f, 0.09f, 0.318f}, {0.953f, 0.137f, 0.82f}},   // 8
    {{0, 0.706f, 0.78f}, {0.847f, 0.929f, 0.933f}},       // 9
    {{0.29f, 0, 0.38f}, {1, 0.255f, 0.255f}},             // 10
    {{0.698f, 0.043f, 0}, {0.988f, 0.616f, 0.365f}},      // 11
    {{0, 0.392f, 0.522f}, {0.173f, 0.729f, 0.855f}},      // 12
    {{0.561f, 0.384f, 0.102f}, {0.89f, 0.8f, 0.498f}},    // 13
    {{0.643f, 0, 0.247f}, {0.902f, 0.357f, 0.565f}},      // 14
    {{0.451f, 0.522f, 0.129f}, {0.729f, 0.796f, 0.424f}}, // 15
};

// League 1 comes first and league 10 last, as hex digits without a leading mark. GetLeague turns
// the chosen one into a colour at each call.
constexpr std::string_view Leagues[] = {"E5C9F7", "C896EC", "B065E1", "9E38C7", "C5DFFD",
                                        "9DC3FB", "75AAFA", "599EF9", "3E83E9", "2F73CC"};

// Row is deduced from the table and also from the fallback unless that is a braced list, so a
// fallback of a named type must match the table's rows exactly.
template <class Row, std::size_t Count>
Row RowOr(const Row (&table)[Count], int index, Row fallback) {
    // The cast turns a negative index into a huge number, so one comparison turns away both ends.
    // Season 0 asks for index -1 and gets the fallback, just as season 16 does with index 15 in a
    // table of 15.
    return static_cast<std::size_t>(index) < Count ? table[index] : fallback;
}

// Unlike seasons and leagues, an arena's value is used as the index without taking 1 away, so the
// rows of Arenas must follow the values of ArenaId from 0.
ColorPair ArenaColors(ArenaId arena) {
    return RowOr(Arenas, static_cast<int>(arena), {{1, 0.812f, 0.588f}, {0.294f, 0.212f, 0.231f}});
}

/// A colour of full value whose hue falls, and whose saturation rises, with the spin.
Color Attenuated(float hueWithoutSpin, float spin) {
    // The hue is rounded to a whole degree and then measured in sixths of the colour wheel.
    // Backspin at full spin gives 249 - 29 = 220 degrees, or about 3.67.
    const float sextant = std::nearbyint(hueWithoutSpin - 29 * spin) / 60;
    // Runs from 0.2 to 1 for a spin from 0 to 1. A spin above 1 would take the saturation past 1
    // and could push a channel below 0.
    const float saturation = 0.2f + 0.8f * spin;
    // The usual conversion from hue, saturation and value to RGB, with the value fixed at 1. The
    // clamped term says how far a channel is pulled down from full: 0 leaves it at 1, and 1 takes
    // away the whole saturation.
    const auto channel = [&](float offset) {
        // Wraps round the wheel. The sum has to be positive, since fmod keeps the sign of its
        // first argument; the hues used here, from 16 to 249, see to that.
        const float turn = std::fmod(offset + sextant, 6.0f);
        return 1 - saturation * std::clamp(std::min(turn, 4 - turn), 0.0f, 1.0f);
    };
    // Red, green and blue differ only in their offsets. At full backspin the turns are about 2.67,
    // 0.67 and 4.67, which give 0, 0.33 and 1.
    return {channel(5), channel(3), channel(1)};
}

} // namespace

// The id is ignored: every character gets the same pair, which is also the one for attackers in
// CharacterTypeGradients.
ColorPair CharacterGradients(CharacterId) {
    return {{1, 0.569f, 0.224f}, {1, 0.773f, 0.345f}};
}

Color CharacterHexagonFill(CharacterId) {
    return {1, 0.51f, 0.2f};
}

// Any number other than 1 gets the second colour.
Color CharacterStroke(int playerNum) {
    return playerNum == 1 ? Color{0.553f, 0.153f, 0.114f} : Color{0.33f, 0.272f, 0.263f};
}

// Any rarity but Rare and Epic takes the default, so a newly added one would show these golds
// without a warning.
ColorPair CharacterRarityGradients(CharacterRarity rarity) {
    switch (rarity) {
    case CharacterRarity::Rare: return {{0, 0.584f, 0.898f}, {0.106f, 0.788f, 0.973f}};
    case CharacterRarity::Epic: return {{0.627f, 0, 0.769f}, {0.8f, 0.165f, 0.941f}};
    default: return {{1, 0.718f, 0}, {1, 0.773f, 0.345f}};
    }
}

Color CharacterRarityHexagonFill(CharacterRarity rarity) {
    switch (rarity) {
    case CharacterRarity::Rare: return {0.067f, 0.549f, 0.824f};
    case CharacterRarity::Epic: return {0.533f, 0.031f, 0.643f};
    default: return {1, 0.643f, 0.047f};
    }
}

ColorPair CharacterTypeGradients(CharacterType type) {
    switch (type) {
    case CharacterType::Attacker: return {{1, 0.569f, 0.224f}, {1, 0.773f, 0.345f}};
    case CharacterType::Defender: return {{0.208f, 0.451f, 0.733f}, {0.357f, 0.722f, 0.953f}};
    default: return {{0, 0.604f, 0.141f}, {0.388f, 0.835f, 0.494f}};
    }
}

Color CharacterTypeHexagonFill(CharacterType type) {
    switch (type) {
    case CharacterType::Attacker: return {1, 0.471f, 0.153f};
    case CharacterType::Defender: return {0.169f, 0.388f, 0.686f};
    default: return {0, 0.514f, 0.11f};
    }
}

// From a pale {0.83, 0.8, 1} without spin to a strong {0, 0.33, 1} at full spin.
Color BackspinAttenuated(float spin) {
    return Attenuated(249, spin);
}

// The hue goes from 45 down to 16 degrees, so the colour moves from a pale {1, 0.95, 0.8} to {1,
// 0.27, 0}.
Color TopspinAttenuated(float spin) {
    return Attenuated(45, spin);
}

// Attacking is the same colour as Topspin, so an attack and topspin look alike. Modes not listed
// are black.
Color GetShotModeColor(Game::ShotMode mode) {
    switch (mode) {
    case Game::ShotMode::Attack: return Attacking;
    case Game::ShotMode::Backspin: return Backspin;
    case Game::ShotMode::Boost: return Boosted;
    default: return Black;
    }
}

Color Arena_BackdropFill(ArenaId arena) {
    return ArenaColors(arena).First;
}

Color Arena_Wipe(ArenaId arena) {
    return ArenaColors(arena).Second;
}

// The named cases borrow the palette's text colours; the orange for the rest is written only here.
Color PowerPackText(PowerPackType type) {
    switch (type) {
    case PowerPackType::PP02: return TextSilver;
    case PowerPackType::PP03: return TextGold;
    case PowerPackType::PP04: return TextDiamond;
    default: return {1, 0.455f, 0.063f};
    }
}

Color PrizeTierColor(StarLeaguePrizeTier tier) {
    switch (tier) {
    case StarLeaguePrizeTier::First: return TextGold;
    case StarLeaguePrizeTier::Second: return TextSilver;
    case StarLeaguePrizeTier::Third: return TextBronze;
    default: return TextWhite;
    }
}

Color GetForGlobalOffer(SpecialPackType type) {
    switch (type) {
    case SpecialPackType::SP03: return QdColor::FromHex("B21820");
    case SpecialPackType::SP04: return QdColor::FromHex("78B8E7");
    default: return RadicalRed;
    }
}

Color GetLeague(int leagueNum) {
    // The fallback is spelled as a string_view because a bare literal would be deduced as a
    // character pointer and conflict with the table's type. Leagues 0 and 11 both end up with it.
    return QdColor::FromHex(RowOr(Leagues, leagueNum - 1, std::string_view("FFAE43")));
}

Color GetStroke_League(LeagueGroup group) {
    switch (group) {
    case LeagueGroup::Pros: return Stroke_League_Pro;
    case LeagueGroup::Golden: return Stroke_League_Golden;
    default: return Stroke_League_Junior;
    }
}

Color GetForScreenWipe(std::string_view screenType) {
    // The comparison is exact and respects case. A screen that is renamed without a change here
    // gets RadicalRed, with no error to show for it.
    if (screenType == "CharacterUnlockedScreen" || screenType == "CharacterUpgradedScreen" || screenType == "HomeScreen" ||
        screenType == "PowerPackOpeningScreen") {
        return QdColor::FromHex("409CF6");
    }
    return screenType == "SeasonPassScreen" ? QdColor::FromHex("D91282") : RadicalRed;
}

ColorPair GetForSeasonAnnouncementHexagons(int seasonNum) {
    // Falls back to season 2's pair, whereas the hoops below fall back to season 1's.
    return RowOr(SeasonHexagons, seasonNum - 1, SeasonHexagons[1]);
}

ColorPair GetBackgroundHoopColorFor_Season(int seasonNum) {
    return RowOr(SeasonHoops, seasonNum - 1, SeasonHoops[0]);
}

ColorPair GetBackgroundHoopColorFor_SkinEvent(SkinEventId event) {
    switch (event) {
    case SkinEventId::Tennis: return {{0.373f, 0.573f, 0.247f}, {0.478f, 0.718f, 0.243f}};
    case SkinEventId::Halloween: return {{0.471f, 0.176f, 0}, {0.894f, 0.412f, 0}};
    case SkinEventId::Winter: return {{0.106f, 0.584f, 0.922f}, {0.933f, 0.71f, 0.886f}};
    case SkinEventId::Anniversary: return {{0.906f, 0.322f, 0.635f}, {0.976f, 0.702f, 0.188f}};
    // The same pair that an unlisted season gets.
    default: return SeasonHoops[0];
    }
}

} // namespace Quandrel::Games::Vtx::VtxColors
