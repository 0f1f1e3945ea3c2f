/*
 * Plays a new player's first session from a script file, then starts a second game on the same
 * data folder to compare what was kept. A separate test taps through the tutorial's welcome and
 * watches for a sign-in prompt.
 */
#include "Quandrel.Core/IO/QdFile.h"
#include "Script.h"

namespace Quandrel::Games::Vtx::Drive {
namespace {

// Runs each line as its own script in one game, skipping blank lines and those starting with '#'.
// The game is destroyed on return, before the caller opens the folder again.
Json PlayJourney(const GameOptions& options) {
    HeadlessGame game(options);
    for (const std::string& line : Split(QdFile::ReadAllText("tests/Journeys/NewPlayer.txt"), "\n")) {
        if (!line.empty() && !line.starts_with('#')) {
            EXPECT_TRUE(Runs(game, line));
        }
    }
    return game.StoredProfile();
}

TEST(NewPlayerTest, TheNextLaunchOpensOnHomeWithEverythingKeptAndPlayFree) {
    const Testing::TemporaryFolder folder;
    const Json before = PlayJourney({.Launch = {.DataDir = folder.Path()}});

    HeadlessGame game({.Launch = {.DataDir = folder.Path()}, .Now = "2030-01-07T12:10:00Z"});
    ASSERT_TRUE(Runs(game, "await HomeScreen; wait 5"));

    const Json after = game.StoredProfile();
    for (const char* section : {"Wallet", "Inventory", "Stats", "Season", "Challenges", "WelcomeParty", "BaseName"}) {
        EXPECT_EQ(after[section].Dump(), before[section].Dump()) << section;
    }
    EXPECT_TRUE(Runs(game, "tap PlayButton; await MatchmakingScreen; clean"));
}

TEST(NewPlayerTest, TappingTheWelcomeAwayAtOnceKeepsTheSignInPromptOut) {
    HeadlessGame game({});
    ASSERT_TRUE(Runs(game, "await TutorialMatchScreen"));

    for (int taps = 0; taps < 220; ++taps) {
        ASSERT_TRUE(Runs(game, "tap 195 300"));
        // Looking after each tap catches even a prompt that a later tap would dismiss.
        const Json tree = RunCommand(game, "tree");
        for (const Json& control : tree["controls"].Items()) {
            ASSERT_FALSE(control["path"].AsString().ends_with("signInPrompt")) << taps;
        }
    }
}

} // namespace
} // namespace Quandrel::Games::Vtx::Drive
