/*
 * Looks up rows of the static tables through their repositories and checks that the tables fit
 * together. Several lookups run over the generated data and again over small tables in a broken
 * order, so that a shortcut from key to position can't pass unnoticed. A missing row comes back as
 * null or as an exception that names its key, depending on the method. The challenge repositories
 * check their rows while being constructed, so a bad table fails there and not at a later lookup.
 */
#include "Core/Ids.h"
#include "Domain.Static/Exceptions.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Generated/ChallengeId.h"
#include "Domain.Static/Generated/SeasonData.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Challenge.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/InAppProduct.h"
#include "Domain.Static/Models/LevelReward.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Repos/AchievementRepo.h"
#include "Domain.Static/Repos/AvatarRepo.h"
#include "Domain.Static/Repos/ChallengeRepo_Daily.h"
#include "Domain.Static/Repos/ChallengeRepo_Season.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain.Static/Repos/PowerLevelRepo.h"
#include "Domain.Static/Repos/RankRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain.Static/Repos/SkinRepo.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Text/Enum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Tables, ThresholdsFindTheRowThatHoldsTheCount) {
    const auto levels = Make<LevelRepo>();
    // The counts sit on both sides of a boundary: 11 is still level 2 and 12 opens level 3, just
    // as 398 and 399 part levels 28 and 29. A negative count gets the first level, and one beyond
    // the table stays at the last, 200.
    for (const auto& [trophies, level] :
         {std::pair(-1, 1), {0, 1}, {11, 2}, {12, 3}, {398, 28}, {399, 29}, {3468, 169}, {4249, 199}, {100000, 200}}) {
        EXPECT_EQ(levels->GetLevelForTrophyCount(trophies).Number, level);
    }
    // Progress stops at the level's own span, 11 here, however far the count overshoots.
    EXPECT_EQ(levels->Item(2).GetProgress(500), 11);

    const auto ranks = Make<RankRepo>();
    // Walks every count up to and including the top threshold, because the lookup and the row's
    // range must agree at each boundary; a gap or an overlap by one would show here.
    for (int trophies = 0; trophies <= ranks->MaxRank().TrophyThreshold; ++trophies) {
        EXPECT_TRUE(ranks->GetRankForTrophyCount(trophies).TrophyRange.Contains(trophies)) << trophies;
    }
    const auto powerLevels = Make<PowerLevelRepo>();
    for (int points = 0; points <= powerLevels->MaxPowerLevel().PowerPointsThreshold; ++points) {
        EXPECT_TRUE(powerLevels->GetPowerLevelForPowerPoints(points).PowerPointsRange.Contains(points)) << points;
    }
}

TEST(Tables, ThresholdsAreTakenInTableOrderWhereverTheyStand) {
    // The last row that the count reaches stands for it, even where a row further down has a lower threshold.
    const std::vector<Level> rows{{.Number = 1, .TrophyThreshold = 0, .IsMinLevel = true},
                                  {.Number = 2, .TrophyThreshold = 10},
                                  {.Number = 3, .TrophyThreshold = 5},
                                  {.Number = 4, .TrophyThreshold = 20, .IsMaxLevel = true}};
    const LevelRepo levels(rows);
    // A count of 10 reaches the thresholds 0, 10 and 5, and the last of those rows in table order
    // is level 3, so level 2 is never the answer. At 9 only 0 and 5 are reached, which gives 3
    // again. A binary search that trusts rising thresholds could land on level 2.
    for (const auto& [trophies, level] : {std::pair(-5, 1), {0, 1}, {4, 1}, {5, 3}, {9, 3}, {10, 3}, {19, 3}, {20, 4}, {99, 4}}) {
        EXPECT_EQ(levels.GetLevelForTrophyCount(trophies).Number, level) << trophies;
    }

    // No threshold is reached by 0, and the lookup still returns a row instead of failing.
    const std::vector<Level> noneReached{{.Number = 7, .TrophyThreshold = 3, .IsMinLevel = true, .IsMaxLevel = true}};
    EXPECT_EQ(LevelRepo(noneReached).GetLevelForTrophyCount(0).Number, 7);
}

TEST(Tables, LevelsAreFoundByTheirNumberWhereverTheyStand) {
    const auto levels = Make<LevelRepo>();
    for (const Level& level : LevelData::All()) {
        // Addresses are compared, not values: the lookup must return the table's own row and not a
        // copy.
        EXPECT_EQ(levels->TryGet(level.Number), &level);
    }

    // Out of order and with a gap, so that a number no longer says where its level stands.
    const std::vector<Level> rows{
        {.Number = 1, .IsMinLevel = true}, {.Number = 3}, {.Number = 2}, {.Number = 5, .IsMaxLevel = true}};
    // The repository points into the rows it is given, as the addresses below show, so they must
    // outlive it.
    const LevelRepo shuffled(rows);
    for (const auto& [number, index] : {std::pair(1, 0), {2, 2}, {3, 1}, {5, 3}}) {
        EXPECT_EQ(shuffled.TryGet(number), &rows[index]) << number;
    }
    // Below the first number, inside the gap and past the last one; each gives null and doesn't
    // throw.
    for (const int missing : {-1, 0, 4, 6}) {
        EXPECT_EQ(shuffled.TryGet(missing), nullptr) << missing;
    }
}

TEST(Tables, RowsAreFoundByTheirKeysAndAMissingOneIsNamed) {
    const AvatarRepo avatars;
    for (const Avatar& avatar : AvatarData::All()) {
        EXPECT_EQ(avatars.TryGet(avatar.Id), &avatar) << EnumName(avatar.Id);
    }
    const SkinRepo skins;
    for (const Skin& skin : SkinsData::All()) {
        EXPECT_EQ(skins.TryGet(skin.Id), &skin) << EnumName(skin.Id);
    }
    const CharacterRepo characters;
    for (const Character& character : CharacterData::All()) {
        // Here Item returns a pointer, where the power levels' Item below returns a reference: a
        // character may have no row.
        EXPECT_EQ(characters.Item(character.Id), &character) << character.Name;
    }
    const PowerLevelRepo powerLevels;
    for (const PowerLevel& powerLevel : PowerLevelData::All()) {
        EXPECT_EQ(&powerLevels.Item(powerLevel.Number), &powerLevel) << powerLevel.Number;
    }

    // Out of order, so that an id no longer says where its avatar stands, and without the third.
    const std::vector<Avatar> rows{AvatarData::All()[1], AvatarData::All()[0]};
    const AvatarRepo shuffled(rows);
    EXPECT_EQ(shuffled.TryGet(rows[0].Id), &rows[0]);
    EXPECT_EQ(shuffled.TryGet(rows[1].Id), &rows[1]);
    const AvatarId missing = AvatarData::All()[2].Id;
    EXPECT_THAT([&] { shuffled.Item(missing); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("'" + EnumName(missing) + "'")));
}

TEST(Tables, AgreeWithEachOther) {
    for (const Character& character : CharacterData::All()) {
        // The level that makes a character available must also award that same character, and each
        // character needs one row of powers for every power level.
        EXPECT_TRUE(character.AvailableAtLevel.Reward == ILevelReward(CharLevelReward{character.Id})) << character.Name;
        EXPECT_EQ(character.Powers.size(), PowerLevelData::All().size());
    }

    const auto products = Make<InAppProductRepo>();
    int sold = 0;
    // Looks up the product behind each row of a shop table and counts it. The kind must fit the
    // table the row came from.
    const auto expectSold = [&](const auto& rows, InAppProductKind kind) {
        for (const auto& row : rows) {
            EXPECT_EQ(products->Item(row.ProductId).Kind, kind);
            ++sold;
        }
    };
    expectSold(GemPacksData::All(), InAppProductKind::GemPack);
    expectSold(SeasonVipsData::All(), InAppProductKind::SeasonVip);
    expectSold(SpecialPacksData::All(), InAppProductKind::SpecialPack);
    expectSold(AdBlocksData::All(), InAppProductKind::AdBlock);
    // Catches the opposite case: a product that no shop table sells would leave the count short.
    EXPECT_EQ(sold, std::ssize(InAppProductsData::All()));

    // An avatar is for sale exactly when a season awards it above the first tier.
    std::set<AvatarId> awardedLater;
    for (const Season& season : SeasonData::Load({})) {
        for (const SeasonTier& tier : season.Tiers | std::views::drop(1)) {
            if (const auto* avatar = std::get_if<SeasonTierReward_Avatar>(&tier.RewardPremium)) {
                // insert reports false for an avatar already in the set, so this also fails if two
                // tiers award the same one.
                EXPECT_TRUE(awardedLater.insert(avatar->Id).second);
            }
        }
    }
    // Goes through every avatar, not just the awarded ones, so it also catches one that is for
    // sale without being awarded.
    for (const AvatarId id : EnumValues<AvatarId>) {
        EXPECT_EQ(Make<AvatarRepo>()->Item(id).IsPurchasable(), awardedLater.contains(id)) << EnumName(id);
    }
}

TEST(Tables, ShotsFollowTheirUnlockLevels) {
    const Character& cho = *Make<CharacterRepo>()->Item(CharacterId::Cho);
    // Each of the first four power levels brings one shot, in this order, and the fifth brings
    // none.
    EXPECT_THAT(ToArrayOf(cho.Powers | std::views::take(5), [](const auto& row) { return row.ProShot; }),
                ElementsAre(ProShot::Loop, ProShot::Flip, ProShot::Chop, ProShot::ChopServe, ProShot::None));
    // The mega chop arrives exactly at power level 13: the row before lacks it, and the whole row
    // that has it is compared below. Level 14 has no row and is refused by an assertion.
    EXPECT_FALSE(cho[{.Number = 12}].CanMegaChop);
    EXPECT_EQ(cho[{.Number = 13}],
              (PowerAttributes{13, 0.83f, true, true, true, true, true, true, 1, 0.9f, 0.79f, 0.93f, MegaShot::Chop}));
    EXPECT_THROW(cho[{.Number = 14}], AssertionFailedException);
}

TEST(Tables, MissingRowsAreNamed) {
    // Each lookup is wrapped in a function so that it throws inside the matcher. The message must
    // match in full, since a plain string is compared for equality.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Make<LevelRepo>()->Item(201); }, "No Level exists with number 201."},
        {[] { Make<SpecialPackRepo>()->Item(SpecialPackType::None); }, "No SpecialPack exists with Type None."},
        {[] { Make<AvatarRepo>()->Item(AvatarId{95}); }, "No Avatar exists with ID '95'."},
        {[] { Make<AchievementRepo>()->GetForSeason(12); }, "No Achievement exists with Id start_season_12."},
    };
    for (const auto& [lookUp, message] : cases) {
        EXPECT_THAT(lookUp, ThrowsMessage<std::invalid_argument>(message));
    }
    EXPECT_THROW(Make<InAppProductRepo>()->Item("spz_sp02_a"), MissingProductException);
    // Unlike the lookups above, a character without a row gives null.
    EXPECT_EQ(Make<CharacterRepo>()->Item(CharacterId::Coach), nullptr);
}

TEST(Challenges, TargetsAreClampedToTheLeaguesAndToTheRow) {
    const Testing::LogCapture log;
    // Two targets for more leagues than that. League 11 lies past the end of the row and takes its
    // last target, 6, and a row without targets gives 0; both are ordinary and log nothing.
    const Challenge_Daily shortRow{.LeagueTargets = {4, 6}};

    EXPECT_EQ(shortRow.GetTargetForLeague(11), 6);
    EXPECT_EQ(Challenge_Season{}.GetTargetForLeague(3), 0);
    EXPECT_THAT(log.Messages(), ElementsAre());

    // League 0 is no league: it is clamped to the first, target 4. This call and the lookup by the
    // lower-case key still give an answer, but between them they leave two messages in the log.
    EXPECT_EQ(shortRow.GetTargetForLeague(0), 4);
    EXPECT_EQ(Make<ChallengeRepo_Daily>()->GetByKey('c').Id, ChallengeId::play_match);
    EXPECT_EQ(log.Messages().size(), 2);
}

TEST(Challenges, BrokenTablesAreRefused) {
    using Table = std::vector<Challenge_Daily>;
    // Each case spoils one spot of the real table and expects the check for that spot to speak.
    // The indexes lean on the table's order: row 11 is the only challenge of slot 3 and row 0
    // belongs to slot 5. If the generated rows move, these must move with them.
    const std::pair<std::function<void(Table&)>, std::string> cases[] = {
        {[](Table& rows) { rows[0].Slot = 6; }, "Uncrecognised Slot: 6"},
        {[](Table& rows) { rows[11].Slot = 1; }, "Slot 3 has no Challenges."},
        {[](Table& rows) { rows[11].RequiresFlip = true; }, "Slot 3 has no Challenges completable by anyone."},
        {[](Table& rows) { rows[0].IsFtue = true; }, "Slot 5 should have exactly one FTUE Challenge (has 2)."},
        {[](Table& rows) { rows[1].Key = 'A'; }, "'counter_boost_with_boost' has duplicate Key 'A'."},
        {[](Table& rows) { rows[0].LeagueTargets.push_back(1); }, "incorrect number of League Targets: 12."},
        {[](Table& rows) { rows[0].Slot = 2; }, "(has 2 Challenges)."},
    };
    for (const auto& [breakTable, message] : cases) {
        // A fresh copy for each case, so that one breakage doesn't carry over into the next.
        Table rows(ChallengeData_Daily::All().begin(), ChallengeData_Daily::All().end());
        breakTable(rows);
        EXPECT_THAT([&] { Make<ChallengeRepo_Daily>(rows); }, ThrowsMessage<AssertionFailedException>(HasSubstr(message)));
    }

    const auto seasons = Make<SeasonRepo>(SeasonData::Load({}));
    EXPECT_EQ(Make<ChallengeRepo_Season>(*seasons)->GetForSeason(5).at(3).RequiredCharId, CharacterId::Jiyu);
    // Keeping only the first 16 rows cuts into season 3, which the constructor then reports.
    EXPECT_THAT([&] { Make<ChallengeRepo_Season>(*seasons, ChallengeData_Season::All().first(16)); },
                ThrowsMessage<AssertionFailedException>(HasSubstr("Season 3 has")));
}

} // namespace

} // namespace Quandrel::Games::Vtx
