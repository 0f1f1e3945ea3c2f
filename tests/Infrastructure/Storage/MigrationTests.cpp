/*
 * Takes sample profiles of older versions, merges a small JSON patch into each, and sends them
 * through the deserialiser and the migrator to compare the version-16 result path by path.
 * Starting from different versions shows which step makes a change, since a record that begins
 * after that step does not get it. Missing optional data must be logged and replaced, while
 * missing essential data must throw. The log capture is shared by all migrations within a test, so
 * the order of calls decides the order of messages.
 */
#include "Infrastructure/Storage/Dtos/UserProfileDtoMigrator.h"
#include "Infrastructure/Storage/UserProfileDtoDeserialiser.h"
#include "Infrastructure/Support/StoredProfiles.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Time/Clock.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using UserProfileDtoDeserialiser::Deserialise;

class Migration : public testing::Test {
protected:
    Json Migrate(int version, const char* patch = "{}") const {
        // Going through text makes the deserialiser part of each migration, as with a stored file.
        const auto stored = Deserialise(ProfileOfVersion(version, patch).Dump());
        // Whole seconds keep the dates comparable with the short literals in the tests.
        return migrator->Migrate(stored)->ToJson(UserProfileDto::Dates::WholeSeconds);
    }

    /// `expected` is an object from paths in the version-16 record to their values.
    void Expect(int version, const char* patch, const char* expected) const {
        const Json result = Migrate(version, patch);
        // The parsed object is a variable of the loop because Members refers into it; a temporary
        // could be gone before the first pass.
        for (const Json paths = Json::Parse(expected); const auto& [path, value] : paths.Members()) {
            const Json* found = result.FindPath(path);
            // A path that does not exist is compared as the text "missing", so a test can demand
            // absence by expecting that word. A null value is different: it is found and compared
            // as null.
            EXPECT_TRUE((found != nullptr ? *found : Json("missing")) == value)
                << "version " << version << " with " << patch << ": " << path << " is "
                << (found != nullptr ? found->Dump() : "missing");
        }
    }

    ManualClock clock;
    Testing::LogCapture log{{.Tags = {"UserProfileMigration"}}};
    // Four different numbers, so that a mix-up between major, minor, release and build shows in
    // AppVersion.
    Ref<UserProfileDtoMigrator> migrator = Make<UserProfileDtoMigrator>(QdVersion{2, 3, 4, 5});
};

TEST_F(Migration, TheFirstVersionComesOutAsTheCurrentOne) {
    Expect(1, "{}", R"({
        "ProfileVersion": 16, "AppVersion": {"Build": 5, "Major": 2, "Minor": 3, "Release": 4},
        "BaseName": "Lucky Lobber", "CustomName": null, "CreateTime": "2029-11-01T09:00:00Z", "LegendStatus": 0,
        "Wallet": {"Firm": 10000, "Hard": 45, "Soft": 1200},
        "Challenges/Pools": ["", "", "L", "", "m"],
        "Challenges/Actives/0/Id": "play_match", "Challenges/Actives/0/Slot": 1, "Challenges/Actives/0/InMatch": true,
        "Challenges/Actives/2/Id": "win_match", "Challenges/Actives/2/Slot": 3,
        "Challenges/Actives/5": {"Cost": null, "Count": 0, "Id": "hit_boosted_serves", "InMatch": true, "IsLocked": false,
                                 "RequiredCharId": null, "RewardTokenCount": 40, "Slot": 6, "Status": 0, "TargetCount": 4, "Type": 1},
        "Inventory/Characters/1/SkinIds": [0], "Inventory/Characters/1/TrophyCount": 100, "Inventory/SeasonBadges": [],
        "Inventory/AdBlock": {"EndTime": "9999-12-31T23:59:59", "Type": 2},
        "PurchaseHistory/Purchases/0/ProductId": "spz_vip05_a", "PurchaseHistory/Purchases/0/Price": 7.99,
        "Season/Challenges/1/RequiredCharId": 6, "Season/Challenges/2/TargetCount": 500, "Season/Challenges/4/TargetCount": 20,
        "Season/Challenges/5/Slot": 6, "Season/Challenges/5/RewardTokenCount": 100, "Season/Challenges/5/InMatch": true,
        "Stats/P": 37, "Stats/B": 1850, "Stats/W": 28, "History/DaysPlayed": 12, "SpendProfiler/SP": 201,
        "Achievements": [], "AdRevenueHistory": {"C": 0, "TR": 0}, "Offers": {"Actives": [], "History": []},
        "SkinEvent": {"Active": null, "History": []}, "WelcomeParty": {"Active": null, "HasCompleted": false},
        "WinStreakEvent": {"Active": null, "LastStartTime": null}})");
    // Messages without a severity leaves out the info entries, so an empty list means that nothing
    // went wrong on the way.
    EXPECT_THAT(log.Messages(), ElementsAre());
    // Thirty entries fit two for each of the fifteen steps from version 1 to 16. A new step would
    // change this number.
    EXPECT_EQ(log.Messages(LogSeverity::Info).size(), 30U);
}

TEST_F(Migration, ChallengesMoveOnlyWhenThereAreFive) {
    // Three pools keep their order here, whereas the five of the first version are rearranged in
    // the test above.
    Expect(2, R"({"Challenges": {"Pools": ["a", "b", "c"]}, "History": {"LastVipConversionNsa": 7}})",
           R"({"Challenges/Pools": ["a", "b", "c"], "History/LastVipConversionHsa_SeasonStart": 7})");
    // A version-3 record is already past the rearrangement, so its first challenge stays first.
    Expect(3, "{}", R"({"Challenges/Actives/0/Id": "win_match"})");
}

TEST_F(Migration, OnlyAPastVipGetsTheAdvertBlock) {
    Expect(5, R"({"PurchaseHistory": {"Purchases": [{"ProductType": 2}]}})", R"({"Inventory/AdBlock": null})");
    // A version-6 record has passed the step that grants the block, so it gets none whatever it
    // bought.
    Expect(6, "{}", R"({"Inventory/AdBlock": null})");
}

TEST_F(Migration, TheOldSkinEventBecomesTheWelcomeParty) {
    // Two limits are tested together with the call below: 4250 trophies give LegendStatus 1 and
    // 4249 give 0, and a past event with Status 2 counts as completed while Status 1 does not.
    Expect(6, R"({"History": {"ShownSkinEvent": true}, "Inventory": {"BestTrophyCount": 4250},
                  "SkinEvents": {"Current": {"Id": "party", "PointsCount": 3, "Target": 9}, "History": [{"Id": "x", "Status": 2}]}})",
           R"({"WelcomeParty/Active/PointsCount": 3, "WelcomeParty/HasCompleted": true, "History/ShownWelcomePartyEvent": true,
               "SkinEvent/Active": null, "LegendStatus": 1})");
    Expect(6, R"({"Inventory": {"BestTrophyCount": 4249}, "SkinEvents": {"History": [{"Status": 1}]}})",
           R"({"WelcomeParty/HasCompleted": false, "LegendStatus": 0})");
}

TEST_F(Migration, TheFirstOfferBecomesTheWelcomePack) {
    // The start is worked out as seven days before the end, so 10 January gives 3 January. The
    // second offer appears in neither list, since just the first is carried over.
    Expect(
        7,
        R"({"Offers": [{"EndTime": "2030-01-10T00:00:00Z", "Id": "a"}, {"Expired": true}], "SkinEvent": {"Active": {"Price": 9}}})",
        R"({"Offers": {"Actives": [{"EndTime": "2030-01-10T00:00:00Z", "Id": 1, "StartTime": "2030-01-03T00:00:00Z"}], "History": []},
               "SkinEvent/Active/DiscountPct": 0.1})");
    // A used offer goes to the history instead: as purchased when it has a purchase date, and as
    // not purchased when it merely expired.
    Expect(4, R"({"Offers": [{"PurchaseDate": "2030-01-01T00:00:00Z"}]})",
           R"({"Offers/Actives": [], "Offers/History/0/Purchased": true})");
    Expect(7, R"({"Offers": [{"Expired": true}]})", R"({"Offers/History/0/Purchased": false})");
}

TEST_F(Migration, SeasonChallengesDependOnSeasonAndLeague) {
    Expect(
        8, R"({"Season": {"Number": 1}})",
        R"({"Season/Challenges/1/TargetCount": 7, "Season/Challenges/1/RequiredCharId": 2, "Season/Challenges/1/RewardTokenCount": 50})");
    // Eleven trophies give a target of 100 and twelve, in the next call, give 200, so the league
    // boundary lies between them.
    Expect(8, R"({"Season": {"Number": 12}, "Inventory": {"Characters": [{"TrophyCount": 11}]}})",
           R"({"Season/Challenges/1/RequiredCharId": 2, "Season/Challenges/2/TargetCount": 100})");
    Expect(8, R"({"Inventory": {"Characters": [{"TrophyCount": 12}]}})", R"({"Season/Challenges/2/TargetCount": 200})");
}

TEST_F(Migration, RenamedFieldsKeepTheirValues) {
    // Shots are not worked out for a record that already has P, so B stays 0 despite five matches.
    Expect(9, R"({"Stats": {"P": 5, "RHS": 2}})", R"({"Stats/P": 5, "Stats/RHS": 2, "Stats/B": 0, "BaseName": "Lucky Lobber"})");
    Expect(
        10,
        R"({"CustomName": "Ace", "History": {"LastSignInReminderPma": "2030-01-01T00:00:00Z", "ShownPowerPackShopUnlockedPma": true,
                   "LastWinStreakEventNsa": "2030-01-02T00:00:00Z", "LastVipConversionNsa_FinalDay": 3, "LastVipConversionNsa_MaxTier": 4}})",
        R"({"CustomName": "Ace", "History/LastSignInReminderHsa": "2030-01-01T00:00:00Z", "History/ShownPowerPackShopUnlockedHsa": true,
               "History/LastWinStreakEventHsa": "2030-01-02T00:00:00Z", "History/LastVipConversionHsa_FinalDay": 3,
               "History/LastVipConversionHsa_MaxTier": 4})");
    // The patch names Firm alone and the other two amounts survive, because patches are merged
    // into the sample's objects.
    Expect(11, R"({"Wallet": {"Firm": 3}})", R"({"Wallet": {"Firm": 3, "Hard": 45, "Soft": 1200}})");
}

TEST_F(Migration, ShotsWorkedOutFromMatchesStopAtTheLargestCount) {
    // Shots are estimated at 50 a match, as 37 matches give 1850 in the first test. Here that
    // makes 5,000,000,000, which would wrap to the plausible 705,032,704 in 32 bits, so testing
    // for a negative product would not be enough. The largest count, in the next call, would wrap
    // to -50.
    Expect(8, R"({"Stats": {"Played": 100000000}})", R"({"Stats/P": 100000000, "Stats/B": 2147483647})");
    Expect(8, R"({"Stats": {"Played": 2147483647}})", R"({"Stats/P": 2147483647, "Stats/B": 2147483647})");
}

TEST_F(Migration, TheWelcomeOfferJoinsTheShownOffersUnlessItIsThere) {
    Expect(10, R"({"History": {"LastGlobalOffersShown": [{"Id": 2}], "TimeWelcomeOfferShown": "2030-01-01T00:00:00Z"}})",
           R"({"History/LastSpecialPackOffersShown/1": {"Id": 1, "Time": "2030-01-01T00:00:00Z"}})");
    // Id 1 is already in the list, so nothing is appended and index 1 does not exist.
    Expect(10, R"({"History": {"LastGlobalOffersShown": [{"Id": 1}], "TimeWelcomeOfferShown": "2030-01-01T00:00:00Z"}})",
           R"({"History/LastSpecialPackOffersShown/1": "missing"})");
}

TEST_F(Migration, PastSpendingDecidesTheSegment) {
    // Each row holds the purchases and the expected segment. PriceCcy 2 leads to 103, while the
    // rows with PriceCcy 3 fall between 201 and 203, depending on what was bought and when.
    const std::pair<const char*, int> rows[] = {
        {R"({"PriceCcy": 2, "ProductId": "GP06"})", 103},
        {R"({"PriceCcy": 3, "ProductId": "SV12", "Timestamp": "2029-12-28T12:00:01Z"})", 202},
        {R"({"PriceCcy": 3, "ProductId": "GP05", "Timestamp": "2029-12-28T12:00:00Z"}, {"PriceCcy": 3, "ProductId": "SP02"})",
         201},
        {R"({"PriceCcy": 3, "ProductId": "GP05"}, {"PriceCcy": 3, "ProductId": "SP02"}, {"PriceCcy": 3, "ProductId": "spz_ab01_a"})",
         203},
    };
    for (const auto& [purchases, segment] : rows) {
        const std::string patch = Format(R"({{"PurchaseHistory": {{"Purchases": [{0}]}}}})", purchases);
        EXPECT_EQ(Migrate(12, patch.c_str())["SpendProfiler"]["SP"].AsInt(), segment) << purchases;
    }
}

TEST_F(Migration, AVipGetsTheFirstBonusChallengeNotInUse) {
    // The bonus normally goes to hit_boosted_serves, as in the first test. A season challenge
    // already uses that id here, so the next candidate is taken.
    Expect(13, R"({"Season": {"Challenges": [{"Id": "hit_boosted_serves"}]}})",
           R"({"Challenges/Actives/5/Id": "win_match_healthy", "Challenges/Actives/5/TargetCount": 3, "Wallet/Soft": 1200})");
    Expect(13, R"({"Season": {"IsVip": false}})", R"({"Challenges/Actives/5": "missing"})");
}

TEST_F(Migration, AStreakFromBeforeShieldsIsDropped) {
    // The streak has no Shield and is dropped, while the wallet keeps its 45, so nothing is paid
    // out for it. The complete streak in the next call is kept.
    Expect(14, R"({"Events": {"Current": {"Progress": 4}}})", R"({"WinStreakEvent/Active": null, "Wallet/Hard": 45})");
    Expect(15, R"({"WinStreakEvent": {"Active": {"Progress": 4, "Level1": {}, "Level2": {}, "Level3": {}, "Shield": {}}}})",
           R"({"WinStreakEvent/Active/Progress": 4})");
}

TEST_F(Migration, TheLastFreeRewardIsGrantedToThosePastIt) {
    // The second number is the expected length of the pending list. With 2900 tokens a reward is
    // added beside one of Kind 1, but not where Kind 0 of tier 30 is already waiting. One token
    // fewer, or season 1 or 11, leaves the list at one entry.
    const std::pair<const char*, std::size_t> rows[] = {
        {R"({"Season": {"Tokens": {"Count": 2900}, "PendingTierRewards": [{"Kind": 1, "Tier": 30}]}})", 2},
        {R"({"Season": {"Tokens": {"Count": 2900}, "PendingTierRewards": [{"Kind": 0, "Tier": 30}]}})", 1},
        {R"({"Season": {"Tokens": {"Count": 2899}}})", 1},
        {R"({"Season": {"Tokens": {"Count": 2900}, "Number": 1}})", 1},
        {R"({"Season": {"Tokens": {"Count": 2900}, "Number": 11}})", 1},
    };
    for (const auto& [patch, rewards] : rows) {
        EXPECT_EQ(Migrate(15, patch)["Season"]["PendingTierRewards"].Items().size(), rewards) << patch;
    }
    Expect(15, R"({"Challenges": {"Actives": [{"Id": "watch_reward_ads"}]}})", R"({"Challenges/Actives/0/InMatch": false})");
}

TEST_F(Migration, AMissingExtraIsLoggedAndStartedAnew) {
    Migrate(2, R"({"SkinEvents": null})");
    Migrate(7, R"({"Events": {"Current": {"Level1": {}}}, "Offers": [null], "SkinEvent": {"History": null}})");
    Migrate(8, R"({"Offers": null})");
    Expect(15, R"({"WinStreakEvent": {"Active": {"Progress": 4}}})", R"({"WinStreakEvent/Active": null})");

    // The messages come in the order of the four migrations above: two from the first, three from
    // the second, two from the third and one from the last.
    EXPECT_THAT(log.Messages(), ElementsAreArray({"Unable to Map_SkinEvents Current.", "Unable to Map_SkinEvents History.",
                                                  "Unable to Map_Events.", "Unable to Map_SkinEvent History.",
                                                  "Unable to Map_Offers.", "Unable to Map_Offers Actives.",
                                                  "Unable to Map_Offers History.", "Unable to Map_WinStreakEvent."}));
}

TEST_F(Migration, AMissingEssentialFailsItInEveryVersion) {
    EXPECT_THROW(Migrate(2, R"({"Challenges": {"Pools": null}})"), MissingDataException);
    // Names the step that failed. It has to be checked before the loop below, which adds errors of
    // its own.
    EXPECT_THAT(log.Messages(), ElementsAre("Error in UserProfileDtoMigrator_v02_to_v03."));

    // Starts at each older version, so every step on the way has to reject the gap or pass it on,
    // and none may fill it with an empty value.
    for (int version = 1; version < UserProfileDto_v16::Version; ++version) {
        for (const char* patch :
             {R"({"Wallet": null})", R"({"Stats": null})", R"({"Season": {"Tokens": null}})", R"({"History": null})",
              R"({"Inventory": {"Characters": null}})", R"({"PurchaseHistory": {"Purchases": null}})"}) {
            EXPECT_THROW(Migrate(version, patch), MissingDataException) << version << patch;
        }
    }
}

TEST_F(Migration, TextThatIsNoRecordGivesNoneAndANewerOneThrows) {
    // The last two texts have a supported version but a field of the wrong kind, and they too
    // count as no record.
    for (const char* text : {"", "null", "[]", "{", "{}", R"({"ProfileVersion": 0})", R"({"ProfileVersion": "x"})",
                             R"({"ProfileVersion": 16, "LegendStatus": null})", R"({"ProfileVersion": 4, "Offers": {}})"}) {
        EXPECT_FALSE(Deserialise(text)) << text;
    }
    // A newer version throws instead of giving none, so that a caller can tell it from a missing
    // or damaged record.
    EXPECT_THROW(Deserialise(R"({"ProfileVersion": 17})"), UnsupportedUserProfileVersion);
}

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure
