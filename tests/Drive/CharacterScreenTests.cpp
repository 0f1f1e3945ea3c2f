#include "Domain.Static/Generated/Tables.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_Skins_TabContent.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedModel.h"
#include "Quandrel.Core/Collections/Sequences.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::CharacterInspector;
using namespace Screens::CharacterSelect;
using testing::ElementsAre;

class CharacterScreensTest : public testing::Test {
protected:
    void WatchUnlock() {
        stage.LoadProfile("onboarded");
        stage.Open(stage.BuildModel<Screens::CharacterUnlocked::CharacterUnlockedModelBuilder>(CharacterId::Brody, std::nullopt));
        game.RunFor(7);
    }

    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST(Roster, ListsOwnedCharactersFromTheLowestRankThenTheLockedOnes) {
    const auto sorted = CharacterSelectModelBuilder::SortCharacters({
        {.CharacterId = CharacterId::Marva, .LevelAvailable = 1, .Rank = RankModel{.Number = 3}},
        {.CharacterId = CharacterId::Brody, .IsLocked = true, .LevelAvailable = 9},
        {.CharacterId = CharacterId::Sherman, .IsLocked = true, .LevelAvailable = 2},
        {.CharacterId = CharacterId::Jatt, .LevelAvailable = 8, .Rank = RankModel{.Number = 1}},
        {.CharacterId = CharacterId::Nana, .LevelAvailable = 4, .Rank = RankModel{.Number = 1}},
    });

    EXPECT_THAT(ToArrayOf(sorted, [](const auto& panel) { return panel.CharacterId; }),
                ElementsAre(CharacterId::Nana, CharacterId::Jatt, CharacterId::Marva, CharacterId::Sherman, CharacterId::Brody));
}

TEST(StatMeter, RoundsHalvesToEvenAndStopsAtFull) {
    for (const auto& [value, percentage] : {std::pair(0.125f, 12), {0.875f, 88}, {0.126f, 13}, {1.35f, 100}}) {
        const auto meter = StatMeterModel::Create(StatType::Topspin, value, value, value, false);
        EXPECT_EQ(meter.Percentage, percentage);
        EXPECT_LE(meter.CurValNorm, 1);
    }
}

TEST(SkinName, BreaksBesideItsEmphasisAndStaysPlainWithoutOne) {
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("<em>Ice Floe</em> Marva").ToString(),
              "\"<em>Ice Floe</em>\n<pos=13px>Marva\"");
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("Marva <em>polaire</em>").ToString(),
              "\"Marva\n<pos=13px><em>polaire</em>\"");
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("Just Marva").ToString(), "Just Marva");
}

TEST_F(CharacterScreensTest, EveryCharacterHasWordsThatFitItsInspector) {
    stage.EditProfile([](UserProfileState& state) {
        state.Inventory.Characters = ToArrayOf(CharacterData::All(), [](const Character& character) {
            return InventoryCharacterState{.Id = character.Id, .PowerLevel = character.Powers.back().Level};
        });
    });

    for (const Character& character : CharacterData::All()) {
        stage.Open(stage.BuildModel<CharacterInspectorModelBuilder>(character.Id, false));
        EXPECT_FALSE(Runs(game, "see Upgrade")) << character.Name;
        EXPECT_TRUE(Runs(game, "tap skinsTab; tap header/close; clean")) << character.Name;
    }
}

TEST_F(CharacterScreensTest, AnInspectorOpenedFromTheRosterShowsItsWholeStatisticsPageAtOnce) {
    // The page is made over frames before the inspector shows.
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<CharacterSelectModelBuilder>());

    EXPECT_TRUE(Runs(game, "tap panel_Brody; await CharacterInspectorScreen; see Builds tower blocks; see Chop serve; "
                           "see Stamina; see Upgrade"));
}

TEST_F(CharacterScreensTest, TheRankBannerStaysDismissed) {
    stage.LoadProfile("mid-game");
    stage.EditProfile([](UserProfileState& state) { state.History.DismissedCharacterSelectRankInfo = false; });
    stage.Open(stage.BuildModel<CharacterSelectModelBuilder>());

    ASSERT_TRUE(Runs(game, "see raise their rank; tap rankInfoPanel/close"));

    EXPECT_FALSE(Runs(game, "see raise their rank"));
    EXPECT_FALSE(stage.BuildModel<CharacterSelectModelBuilder>().ShowRankInfoPanel);
}

TEST_F(CharacterScreensTest, AnUnlockLeadsHome) {
    WatchUnlock();

    EXPECT_TRUE(Runs(game, "see Measures once; tap next; await HomeScreen; clean"));
}

TEST_F(CharacterScreensTest, AnUnlockThatCannotLeadHomeSaysSo) {
    WatchUnlock();
    const auto profile = stage.Profile();
    const auto provider = stage.Resolve<UserProfileProvider>();

    provider->Store(nullptr);
    EXPECT_TRUE(Runs(game, "tap next"));
    provider->Store(profile);

    EXPECT_TRUE(Runs(game, "await MessageBoxScreen; see Something went wrong"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
