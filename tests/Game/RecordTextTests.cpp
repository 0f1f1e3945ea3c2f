/*
 * Checks the text and the hash codes of the game's records. A record is written as its type name
 * followed by its fields in braces, with nested records written the same way, so the expected
 * strings fix names and order as well as values. Hashes are compared only for values whose
 * equality is known.
 */
#include "Domain.Static/Models/Avatar.h"
#include "Domain.Static/Models/Challenge.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Rank.h"
#include "Game/Physics/ServeToss/ServeTossSimulation.h"
#include "Game/Rules/Score.h"
#include "Game/Shots/InvalidShot.h"
#include "Game/Support/Shots.h"
#include "Quandrel.Core/Values/HashCode.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Game {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(RecordTexts, ListInheritedFieldsThenOwnOnesAndGetters) {
    EXPECT_EQ(FormatValue(Health{}), "Health { Value = 1, Status = Normal }");
    // A field without a value keeps its name and shows nothing after the equals sign, hence the
    // two spaces.
    EXPECT_EQ(FormatValue(InvalidShot{}), "InvalidShot { Reason = Default, Collision =  }");
    EXPECT_EQ(FormatValue(ServeShotTiming::CreateForPerfect(true)),
              "ServeShotTiming { Status = Perfect, PerfectDeltaNorm = 0, IsRising = True, IsNone = False, IsPerfect = True }");
    // A list shows only its number of entries, here 2, and not the entries themselves.
    EXPECT_THAT(FormatValue(ServeTossSimulation{.Steps = {{}, {}}}), EndsWith("Steps = [2] }"));
    EXPECT_THAT(FormatValue(Serve(ShotMode::Attack)), AllOf(StartsWith("ServeShot { Type = "), HasSubstr("Kind = Perfect")));
    EXPECT_THAT(FormatValue(Played(ShotType::Lob)), EndsWith("Quality_CounterAttackAdjustment = 0, Quality_Original = 0 } }"));
}

TEST(RecordTexts, APlayerShowsTheFieldsOfItsKind) {
    // The type name comes from the kind of player, which is human unless another is set, and the
    // fields of that kind follow the common ones.
    EXPECT_THAT(Player{.Name = "Ada"}.ToString(),
                AllOf(StartsWith("HumanPlayer { Name = Ada, Number = 1, "), EndsWith("ShowServingModal = True }")));
    EXPECT_THAT(FormatValue(MatchComplete{.Scorer = {.Number = 2, .Kind = BotPlayer{1}}}),
                HasSubstr("TableSide = Far, PowerLevel = 1, Rating = 1 }"));
}

TEST(RecordTexts, CoverTheRowsOfTheDesignTables) {
    EXPECT_THAT(FormatValue(Level{.Number = 3, .Reward = SoftCcyLevelReward{SoftCcy{40}}}),
                AllOf(StartsWith("Level { Number = 3, "), HasSubstr("LevelReward { Amount = 40 }, NextLevelReward = , ")));
    for (const std::string& text : {FormatValue(Avatar{}), FormatValue(Challenge_Daily{.Key = 'a'}),
                                    FormatValue(PowerAttributes{}), FormatValue(PowerLevel{}), FormatValue(Rank{})}) {
        // The whole text has to match, so even a record left at its defaults must show at least
        // one named field.
        EXPECT_THAT(text, testing::MatchesRegex(R"([A-Za-z_]+ \{ [A-Za-z]+ = .* \})"));
    }
}

TEST(RecordHashes, AgreeWithEquality) {
    // The two zeros are equal although their bits differ, so a hash taken straight from the bits
    // would break the rule that equal values share a code.
    EXPECT_EQ(GetHashCode(Health{0.0f}), GetHashCode(Health{-0.0f}));
    EXPECT_EQ(GetHashCode(Played(ShotType::Lob)), GetHashCode(Played(ShotType::Lob)));
    // Unequal records may share a code in general; these two levels are expected not to.
    EXPECT_NE(GetHashCode(Level{.Number = 1}), GetHashCode(Level{.Number = 2}));
}

} // namespace
} // namespace Quandrel::Games::Vtx::Game
