/*
 * Turns the player's level, season and trophies into the data that the road is drawn from. Build
 * reads the profile and passes plain values to the overload that does the work. That one fills the
 * groups from the bottom up, since each position is derived from the group beneath, and sets the
 * final reward on top. CreateLevels walks the level repo once for each group and maps the rewards
 * to a marker and a type. A reward without a row in the marker tables becomes Missing instead of
 * an error.
 */
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"

#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Map.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

namespace {

using enum RoadReward;
using RewardType = RoadToGloryModel::RewardType;

// Each group's gradient starts with the colour that the one below ends with.
constexpr Engine::Color Violet = QdColor::FromHex("A84EDB");
constexpr Engine::Color Blue = QdColor::FromHex("5A9EF9");
constexpr Engine::Color Gold = QdColor::FromHex("FFAD44");
constexpr Engine::Color Orange = QdColor::FromHex("FF7015");

// A group's first level counts as one of the five, so the gains that qualify are 0 to 4.
constexpr int LevelsAsNewcomer = 5;

/// The markers of one reward, in the order of `LeagueGroup`.
template <class Key>
struct Markers {
    Key Reward;
    std::array<RoadReward, 3> ByGroup;
};

// Amounts are matched exactly: 600 coins have no row and end up as Missing, not as the nearest
// marker.
constexpr Markers<int> CoinMarkers[] = {{250, {Coins_250_Junior, Coins_250_Pro, Coins_250_Golden}},
                                        {500, {Coins_500_Junior, Coins_500_Pro, Coins_500_Golden}},
                                        {750, {Coins_750_Junior, Coins_750_Pro, Coins_750_Golden}},
                                        {1000, {Coins_1000_Junior, Coins_1000_Pro, Coins_1000_Golden}},
                                        {2000, {Coins_2000_Junior, Coins_2000_Pro, Coins_2000_Golden}}};

constexpr Markers<int> CreditMarkers[] = {{750, {Credits_750_Junior, Credits_750_Pro, Credits_750_Golden}},
                                          {1000, {Credits_1000_Junior, Credits_1000_Pro, Credits_1000_Golden}},
                                          {1500, {Credits_1500_Junior, Credits_1500_Pro, Credits_1500_Golden}}};

constexpr Markers<int> GemMarkers[] = {{10, {Gems_10_Junior, Gems_10_Pro, Gems_10_Golden}},
                                       {20, {Gems_20_Junior, Gems_20_Pro, Gems_20_Golden}},
                                       {30, {Gems_30_Junior, Gems_30_Pro, Gems_30_Golden}},
                                       {50, {Gems_50_Junior, Gems_50_Pro, Gems_50_Golden}}};

// Missing fills the Juniors' place, so that the Pro and Golden markers keep their index.
constexpr Markers<PowerPackType> PackMarkers[] = {{PowerPackType::PP01, {Missing, PPK_Classic_Pro, PPK_Classic_Golden}},
                                                  {PowerPackType::PP02, {Missing, PPK_Silver_Pro, PPK_Silver_Golden}},
                                                  {PowerPackType::PP03, {Missing, PPK_Gold_Pro, PPK_Gold_Golden}},
                                                  {PowerPackType::PP04, {Missing, PPK_Diamond_Pro, PPK_Diamond_Golden}}};

// A character has one marker whatever the group, so this table needs no columns by group.
constexpr std::pair<CharacterId, RoadReward> CharacterMarkers[] = {
    {CharacterId::Brody, Character_Brody_Junior}, {CharacterId::Cho, Character_Cho_Junior},
    {CharacterId::Jatt, Character_Jatt_Junior},   {CharacterId::Jiyu, Character_JiYu_Junior},
    {CharacterId::Kosmo, Character_Kosmo_Junior}, {CharacterId::Marva, Character_Marva_Junior},
    {CharacterId::Nana, Character_Nana_Junior},   {CharacterId::Romy, Character_Romy_Junior},
    {CharacterId::Rune, Character_Rune_Junior},   {CharacterId::Sherman, Character_Sherman_Junior}};

// Finds the row first and then picks the column: 500 coins for the Pros match the second row, and
// index 1 gives Coins_500_Pro. An unknown reward is Missing, but a group beyond the three columns
// makes at() throw.
template <class Key, std::size_t Count>
RoadReward Find(const Markers<Key> (&table)[Count], Key reward, LeagueGroup group) {
    const auto row = std::ranges::find(table, reward, &Markers<Key>::Reward);
    return row == std::end(table) ? Missing : row->ByGroup.at(std::to_underlying(group));
}

// Picks the table by the type of the reward. std::visit hands over the reward alone, so the group
// travels as a member. A new kind of reward in ILevelReward needs an overload here and in TypeOf,
// or the visit does not compile.
struct MarkerOf {
    LeagueGroup Group;

    RoadReward operator()(const SoftCcyLevelReward& coins) const { return Find(CoinMarkers, coins.Amount.Amount, Group); }
    RoadReward operator()(const FirmCcyLevelReward& credits) const { return Find(CreditMarkers, credits.Amount.Amount, Group); }
    RoadReward operator()(const HardCcyLevelReward& gems) const { return Find(GemMarkers, gems.Amount.Amount, Group); }
    RoadReward operator()(const PowerPackLevelReward& pack) const { return Find(PackMarkers, pack.PowerPack, Group); }

    // The group plays no part here: a character on a Golden level still gets its Junior marker.
    RoadReward operator()(const CharLevelReward& card) const {
        const auto row = std::ranges::find(CharacterMarkers, card.Character, &std::pair<CharacterId, RoadReward>::first);
        return row == std::end(CharacterMarkers) ? Missing : row->second;
    }
};

struct TypeOf {
    RewardType operator()(const CharLevelReward&) const { return RewardType::Character; }
    RewardType operator()(const SoftCcyLevelReward&) const { return RewardType::Coins; }
    RewardType operator()(const FirmCcyLevelReward&) const { return RewardType::Credits; }
    RewardType operator()(const HardCcyLevelReward&) const { return RewardType::Gems; }
    RewardType operator()(const PowerPackLevelReward&) const { return RewardType::PowerPack; }
};

// Being a legend outranks the count, so a legend with a count of 0 still gets the atMaxLevel text.
// Below the top level, a count above 0 picks the _legend variant.
const char* FinalRewardTextId(bool isLegend, int legendCount) {
    if (isLegend) {
        return "screens.roadToGlory.sections.legend.atMaxLevel";
    }
    return legendCount > 0 ? "screens.roadToGlory.sections.legend.notMaxLevel_legend"
                           : "screens.roadToGlory.sections.legend.notMaxLevel_standard";
}

// Gives the position at which the next section begins. The section has to be filled in before this
// is called, or those above it are misplaced.
float TopOf(const RoadToGloryModel::Leagues& leagues) {
    return leagues.SectionPosY + leagues.Height();
}

} // namespace

// Juniors take the default branch.
Engine::Color RoadToGloryModel::GetColor_LeagueStroke(LeagueGroup group) {
    switch (group) {
    case LeagueGroup::Golden: return QdColor::FromHex("AB4C0D");
    case LeagueGroup::Pros: return QdColor::FromHex("0D4CA0");
    default: return QdColor::FromHex("711A84");
    }
}

// For a group whose first level is 11, levels 11 to 15 are true (gains 0 to 4), 16 is false with
// 5, and 10 is false with -1. The group must have a level, because at(0) throws on an empty list.
bool RoadToGloryModel::IsJustIn(const Leagues& leagues) const {
    const int levelsGained = CurLevelNum - leagues.Levels.at(0).Number;
    return levelsGained >= 0 && levelsGained < LevelsAsNewcomer;
}

RoadToGloryModel RoadToGloryModelBuilder::Build() const {
    const auto profile = Profile();
    return Build(profile->Level(), profile->SeasonNum(), profile->SeasonRefreshTime(), profile->LegendStatus(),
                 profile->TrophyCount());
}

// Takes the player's values as arguments and does not read the profile, so a road can be built for
// other values too.
RoadToGloryModel RoadToGloryModelBuilder::Build(const Level& userLevel, int userSeasonNum,
                                                std::optional<DateTime> seasonRefreshTime, int legendCount,
                                                int trophyCount) const {
    RoadToGloryModel model{.CurLeagueGroup = userLevel.LeagueGroup,
                           .CurLevelNum = userLevel.Number,
                           .IsLegend = userLevel.IsMaxLevel,
                           .LevelMeterModel = Map::LevelMeterModel(userLevel, trophyCount)};

    // The lowest group sets no SectionPosY and keeps the member's default; the others are stacked
    // on it.
    model.Leagues_Junior = {.LeagueGroup = LeagueGroup::Juniors,
                            .Levels = CreateLevels(LeagueGroup::Juniors, userLevel),
                            .ArrowPos = {0, 71},
                            .ArrowScaleF = 0.4f,
                            .SectionColor = QdColor::FromHex("652F83"),
                            .BackgroundColor1 = Violet,
                            .BackgroundColor2 = Blue,
                            .PaddingBot = 75,
                            .PaddingTop = 180,
                            .SectionHeight = 170};
    model.Leagues_Pro = {.LeagueGroup = LeagueGroup::Pros,
                         .Levels = CreateLevels(LeagueGroup::Pros, userLevel),
                         .ArrowPos = {0, -195},
                         .SectionColor = QdColor::FromHex("2D4F7C"),
                         .BackgroundColor1 = Blue,
                         .BackgroundColor2 = Gold,
                         .PaddingBot = 80,
                         .PaddingTop = 180,
                         .SectionHeight = 140,
                         .SectionPosY = TopOf(model.Leagues_Junior)};
    model.Leagues_Golden = {.LeagueGroup = LeagueGroup::Golden,
                            .Levels = CreateLevels(LeagueGroup::Golden, userLevel),
                            .ArrowPos = {0, -195},
                            .SectionColor = QdColor::FromHex("805722"),
                            .BackgroundColor1 = Gold,
                            .BackgroundColor2 = Orange,
                            .PaddingBot = 80,
                            .PaddingTop = 190,
                            .SectionHeight = 140,
                            .SectionPosY = TopOf(model.Leagues_Pro)};
    model.FinalReward = {.BackgroundColor1 = QdColor::FromHex("80380C"),
                         .BackgroundColor2 = QdColor::FromHex("FF5500"),
                         .Height = 400,
                         .PosY = TopOf(model.Leagues_Golden),
                         .TextT9NId = FinalRewardTextId(model.IsLegend, legendCount)};

    // The countdown needs both a refresh time and a player in the Golden group; otherwise the
    // timer model stays empty and the header shows no timer.
    if (seasonRefreshTime && userLevel.LeagueGroup == LeagueGroup::Golden) {
        model.SeasonTimerModel = {.IsFinalSeason = userSeasonNum == Resolve<SeasonRepo>()->Last().Number,
                                  .RefreshTime = *seasonRefreshTime};
    }
    return model;
}

RoadReward RoadToGloryModelBuilder::MapReward(LeagueGroup group, const ILevelReward& reward) {
    return std::visit(MarkerOf{group}, reward);
}

RewardType RoadToGloryModelBuilder::MapRewardType(const ILevelReward& reward) {
    return std::visit(TypeOf{}, reward);
}

std::vector<RoadToGloryModel::Level> RoadToGloryModelBuilder::CreateLevels(LeagueGroup group, const Level& userLevel) const {
    const auto levelRepo = Resolve<LevelRepo>();
    std::vector<RoadToGloryModel::Level> levels;
    int previousLeague = 0;
    for (const Level& level : *levelRepo) {
        // The exchange returns the league of the level before and stores this one, so leagues 1,
        // 1, 2 give true, false, true. It has to run before the filter below: a group's first
        // level is then compared with the level just before it in the repo, not with the initial
        // 0.
        const bool startsLeague = level.LeagueNum > std::exchange(previousLeague, level.LeagueNum);
        if (level.LeagueGroup != group) {
            continue;
        }
        // With the player on level 7, level 6 is completed, 7 is current and 8 pulses. The pulse
        // stops at the group's border: when the player is on the last level of a group, the first
        // of the next does not pulse.
        levels.push_back({.IsCompleted = level.Number < userLevel.Number,
                          .IsCurrent = level.Number == userLevel.Number,
                          .Number = level.Number,
                          .Reward = MapReward(group, level.Reward),
                          .RewardType = MapRewardType(level.Reward),
                          .ShouldPulse = level.Number == userLevel.Number + 1 && group == userLevel.LeagueGroup,
                          .StartsNewLeague = startsLeague ? std::optional(level.LeagueNum) : std::nullopt});
    }
    return levels;
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
