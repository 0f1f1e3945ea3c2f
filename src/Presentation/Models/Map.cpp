/*
 * Converts domain levels, ranks and rewards into the flat values that meters show, and splits a
 * points total into two percentages. The profile overload of LevelMeterModel delegates to the
 * level one, which maps the optional next reward through ModelExtensions::Type; that in turn uses
 * the RewardOf overloads for characters and power packs. Nothing here keeps state.
 */
#include "Presentation/Models/Map.h"

#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Values/Overloaded.h"

#include <variant>

namespace Quandrel::Games::Vtx {

namespace {

// A character without a case here yields None, so its reward looks the same as no reward at all; a
// new character that a level can give needs its own case.
LevelReward RewardOf(CharacterId character) {
    switch (character) {
    case CharacterId::Marva: return LevelReward::Character_Marva;
    case CharacterId::Brody: return LevelReward::Character_Brody;
    case CharacterId::Sherman: return LevelReward::Character_Sherman;
    case CharacterId::Jatt: return LevelReward::Character_Jatt;
    case CharacterId::Nana: return LevelReward::Character_Nana;
    case CharacterId::Jiyu: return LevelReward::Character_JiYu;
    case CharacterId::Rune: return LevelReward::Character_Rune;
    case CharacterId::Kosmo: return LevelReward::Character_Kosmo;
    case CharacterId::Romy: return LevelReward::Character_Romy;
    case CharacterId::Cho: return LevelReward::Character_Cho;
    default: return LevelReward::None;
    }
}

LevelReward RewardOf(PowerPackType pack) {
    switch (pack) {
    case PowerPackType::PP01: return LevelReward::PowerPack_Classic;
    case PowerPackType::PP02: return LevelReward::PowerPack_Silver;
    case PowerPackType::PP03: return LevelReward::PowerPack_Gold;
    case PowerPackType::PP04: return LevelReward::PowerPack_Diamond;
    default: return LevelReward::None;
    }
}

} // namespace

LevelMeterModel Map::LevelMeterModel(const Level& level, int trophyCount) {
    return {.IsMaxLevel = level.IsMaxLevel,
            .LeagueGroup = level.LeagueGroup,
            .Level = level.Number,
            .Max = level.TrophyLength(),
            .NextLevelReward = ModelExtensions::Type(level.NextLevelReward),
            .Progress = level.GetProgress(trophyCount)};
}

LevelMeterModel Map::LevelMeterModel(const UserProfile& userProfile) {
    return LevelMeterModel(userProfile.Level(), userProfile.TrophyCount());
}

RankModel Map::RankModel(const InventoryCharacter& invChar) {
    const Rank& rank = invChar.Rank();
    return {.IsMaxRank = rank.IsMaxRank, .Max = rank.TrophyLength(), .Number = rank.Number, .Progress = invChar.RankProgress()};
}

LevelReward ModelExtensions::Type(const std::optional<ILevelReward>& reward) {
    if (!reward) {
        return LevelReward::None;
    }
    // The visitor needs a handler for each alternative of the variant, so a new kind of reward
    // does not compile until it is given one here.
    return std::visit(Overloaded{[](const CharLevelReward& won) { return RewardOf(won.Character); },
                                 [](const PowerPackLevelReward& won) { return RewardOf(won.PowerPack); },
                                 [](const FirmCcyLevelReward&) { return LevelReward::Ccy_Firm; },
                                 [](const HardCcyLevelReward&) { return LevelReward::Ccy_Hard; },
                                 [](const SoftCcyLevelReward&) { return LevelReward::Ccy_Soft; }},
                      *reward);
}

StatsPointsPercentageCalculator::Percentages StatsPointsPercentageCalculator::Calculate(int pointsWon, int pointsLost) {
    // Counts near the limit of int, the player's or a rival's, must not overflow their sum.
    const double points = static_cast<double>(pointsWon) + pointsLost;
    // Two zeros count as an even split, which also avoids dividing by zero. With 2 won and 1 lost,
    // 66.67 rounds to 67.
    const int won = points == 0 ? 50 : Cap(RoundToInt(pointsWon / points * 100), 100);
    // Taken from the rounded share rather than rounded by itself, so that the two add up to 100:
    // 67 leaves 33.
    return {won, 100 - won};
}

} // namespace Quandrel::Games::Vtx
