/*
 * Plays the game without a window through short scripts of taps, waits and expectations, and
 * checks the account, avatar, profile and settings screens together with the cloud backup. Runs
 * carries out a script and answers whether it succeeded; the tests then look at the controls in
 * sight, the scene behind them or the services in the container. Tests on the fixture open a
 * single screen from a model they can alter first, while the settings and backup tests load a
 * stored profile and walk there from the home screen. Free helpers measure what a script can't
 * see: text shaped ahead of time, objects made but hidden, and the sound mixed after a tap.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Services/IUserProfileBackupService.h"
#include "Application/StarLeague/Leaderboards.h"
#include "Domain/Profile/UserProfile.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Typeface.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Account_Found/Account_FoundModel.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionModel.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectModel.h"
#include "Presentation/Screens/Profile/ProfileModel.h"
#include "Presentation/Screens/SignInReminder/SignInReminderModel.h"
#include "Presentation/Screens/SocialProfile/SocialProfileModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

class AccountScreenTest : public testing::Test {
protected:
    // Asks for a restart as the game would and returns the name of whoever objected. The answer is
    // read straight after Broadcast, so an objection has to be made during that call.
    std::string RestartVetoSource() {
        const AppRestartRequested request;
        game.Resolve<IMessageBus>()->Broadcast(request);
        return request.VetoSource();
    }

    // Declared before the stage, which is built from it. Members are destroyed in reverse order,
    // so the game also outlives the stage.
    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST_F(AccountScreenTest, ARivalsIdShowsLiterally) {
    // The id holds what would pass for markup. It must appear with its tags as plain characters;
    // if they were interpreted, the text would be just 7f3a in another size.
    const SocialProfile rival{.FavouritePlayer = CharacterId::Marva, .Level = 1, .UserId = "<size=40>7f3a</size>"};
    stage.Open(stage.BuildModel<Screens::SocialProfile::SocialProfileModelBuilder>(rival));

    EXPECT_TRUE(Runs(game, "see ID: <size=40>7f3a</size>; clean; tap close; await LoadingScreen"));
}

TEST_F(AccountScreenTest, ARivalAtALevelThisGameDoesNotKnowStillShowsTheirCard) {
    // One level below the known range and one far above it, since either could miss in a lookup by
    // level.
    for (const int level : {0, 9999}) {
        const SocialProfile rival{.FavouritePlayer = CharacterId::Marva, .Level = level, .UserId = "r"};
        stage.Open(stage.BuildModel<Screens::SocialProfile::SocialProfileModelBuilder>(rival));
        // The script closes the card, so the next level opens on an empty stage and its number
        // can't be found on the card before.
        EXPECT_TRUE(Runs(game, "see " + std::to_string(level) + "; clean; tap close; await LoadingScreen")) << level;
    }
}

TEST_F(AccountScreenTest, OnlyARunningSignInVetoesARestart) {
    stage.Open(stage.BuildModel<Screens::SignInReminder::SignInReminderModelBuilder>());
    ASSERT_TRUE(Runs(game, "tap google; await MessageBoxScreen"));
    // A message box is in front by now, but the objection still comes from the sign-in screen that
    // waits beneath it.
    EXPECT_EQ(RestartVetoSource(), "Account_SignInScreen");

    // Back at the loading screen the sign-in has ended, and its objection must have gone with it.
    ASSERT_TRUE(Runs(game, "await LoadingScreen"));
    EXPECT_EQ(RestartVetoSource(), "");
}

/// Whether a text of that style has shaped the run, in the case that the style shows.
bool ShapedIn(const LabelStyle& style, std::u32string_view run) {
    // The label is made just to get at its style's font. The face is the one that draws a capital
    // A, so the run must be text that the same face draws.
    return Label::Create({.Text = "Ace", .QdStyle = style})->Font()->FontFor(U'A').Face().HasShaped(run);
}

TEST_F(AccountScreenTest, ASignInShapesItsBackupBoxsTextsWhileItWaitsForTheAccountSoThatTheBoxFindsThemShaped) {
    stage.Open(stage.BuildModel<Screens::SignInReminder::SignInReminderModelBuilder>());
    ASSERT_TRUE(Runs(game, "tap google; await Account_SignInScreen"));
    const auto screens = game.Resolve<ScreenManager>();
    // Stops at the moment when the box is being created and not yet shown. Text found shaped now
    // was shaped during the wait; a check after the box had opened would prove nothing, as showing
    // the box shapes it too.
    ASSERT_TRUE(game.RunUntil([&] { return screens->IsCreating(); }, 5)) << "the box is asked for";

    EXPECT_TRUE(ShapedIn(VtxLabelStyles::DisplayXSItalic(), U"BACKING UP")) << "the header";
    // The body is looked up as the two runs in which it is shaped. The first keeps the space at
    // its end, without which it would be a different run, so a change to the wording or the break
    // must be made here too.
    EXPECT_TRUE(ShapedIn(VtxLabelStyles::HeadingL(), U"PUTTING YOUR PROGRESS SOMEWHERE ")) << "the body";
    EXPECT_TRUE(ShapedIn(VtxLabelStyles::HeadingL(), U"SAFE.")) << "the body's end";
    EXPECT_TRUE(Runs(game, "await MessageBoxScreen; await LoadingScreen; clean"));
}

TEST(TutorialRestore, ARestoreShapesItsWaitsAndItsNoticesTextsWhileItWaitsForTheAccountSoThatEachBoxFindsThemShaped) {
    // Makes its own game, because the launch assignment has to be given when the game is built and
    // the fixture builds its game without one.
    HeadlessGame game({.Launch = {.Assignments = {"standin.apple=true"}}});
    ASSERT_TRUE(Runs(game, "await TutorialMatchScreen; tap signInPrompt; await TutorialSignInScreen; tap google; "
                           "await TutorialRestoreAccountScreen"));
    const auto screens = game.Resolve<ScreenManager>();
    ASSERT_TRUE(game.RunUntil([&] { return screens->IsCreating(); }, 5)) << "the wait is asked for";

    EXPECT_TRUE(ShapedIn(VtxLabelStyles::DisplayXSItalic(), U"RESTORING")) << "the wait's header";
    // The notice comes up only after the wait's box has closed, yet its text must be ready as
    // early as the wait's own.
    EXPECT_TRUE(ShapedIn(VtxLabelStyles::DisplayXSItalic(), U"NOTHING FOUND")) << "the notice's header";
    // Two boxes follow each other: the wait, which goes by itself, and then the notice, which
    // btnOne dismisses.
    EXPECT_TRUE(Runs(game, "await MessageBoxScreen; await TutorialRestoreAccountScreen; await MessageBoxScreen; tap btnOne; "
                           "await TutorialMatchScreen"));
}

TEST_F(AccountScreenTest, TheProfileShapesTheBackupsTextsWhileItStandsOpenSoThatASignInsEndFindsThemShaped) {
    stage.Open(stage.BuildModel<Screens::Profile::ProfileModelBuilder>());
    // Gives the open screen time to do its shaping while nothing is asked of it. No sign-in has
    // begun when the texts are checked.
    ASSERT_TRUE(Runs(game, "wait 1"));

    EXPECT_TRUE(ShapedIn(VtxLabelStyles::HeadingLItalic(), U"PROGRESS BACKED UP")) << "the caption";
    // In capitals, because the style shows it so, while the script below looks for the same text
    // as it was written.
    EXPECT_TRUE(ShapedIn(VtxLabelStyles::DisplayXXS(), U"JUST NOW")) << "the age";
    EXPECT_TRUE(Runs(game, "tap google; await MessageBoxScreen; await ProfileScreen; see Just now; clean"));
}

TEST_F(AccountScreenTest, AProfileFromANewerGameCannotBeTaken) {
    std::string answers;
    // Each callback adds its word to one string, which therefore records both which callbacks ran
    // and how often.
    const auto answer = [&answers](const char* word) { return Action([&answers, word] { answers += word; }); };
    // Marks the cloud profile as beyond this game: it requires an upgrade, and its level is far
    // out of range.
    const UserProfileCreateSummary::ExistingSummary existing{.ProfileSummary = {.LevelNum = 9999, .UpgradeRequired = true}};
    stage.Open(stage.BuildModel<Screens::Account_Found::Account_FoundModelBuilder>(existing, answer("cloud"), answer("local"),
                                                                                   answer("cancel")));

    // The first confirmation brings up a box instead of an answer, and closing the box returns to
    // the choice. The player can then still pick the local profile and confirm that.
    ASSERT_TRUE(Runs(game, "tap confirmButton; tap btnOne; await Account_FoundScreen; tap localPanel; tap confirmButton"));
    // The exact word shows that the refused cloud choice called nothing and that the local one was
    // called once.
    EXPECT_EQ(answers, "local");
}

TEST_F(AccountScreenTest, AnAvatarThatThePlayerCannotAffordStaysOnOffer) {
    // Loaded before the edit, which changes the wallet of whichever profile is in place.
    stage.LoadProfile("late-game");
    stage.EditProfile([](UserProfileState& player) { player.Wallet.Firm = FirmCcy(3999); });
    stage.Open(stage.BuildModel<Screens::AvatarConversion::AvatarConversionModelBuilder>(AvatarId::Fiery));

    // After the refusal the offer is back on the screen, the 3999 are untouched and the selected
    // avatar is unchanged, so neither half of the exchange took place.
    EXPECT_TRUE(Runs(game, "tap button; tap btnOne; await AvatarConversionScreen; "
                           "expect /Wallet/Firm 3999; expect /Inventory/SelectedAvatar 0; tap close"));
}

TEST_F(AccountScreenTest, TheStickersOpenAtTheSelectedOne) {
    Screens::AvatarSelect::AvatarSelectModel model = stage.BuildModel<Screens::AvatarSelect::AvatarSelectModelBuilder>();
    // The first sticker gives up its selection before the last one takes it, so that the model has
    // a single selected sticker to open at.
    model.Stickers.front().IsSelected = false;
    model.Stickers.back().IsCollected = model.Stickers.back().IsSelected = true;
    stage.Open(model);

    // Only the rows in sight are made, and not the top's first.
    ASSERT_TRUE(Runs(game, "await AvatarSelectScreen"));
    // The grid is reached from a sticker in sight. Going through its children afterwards also
    // finds cells that exist outside the view.
    const Ref<Engine::SceneObject> grid(VisibleControlsNamed("sticker_94_Tennis").at(0).Object->Parent());
    EXPECT_TRUE(std::ranges::none_of(
        grid->Children(), [](const Ref<Engine::SceneObject>& cell) { return cell->Name().starts_with("sticker_00"); }));
    // The script has to fail here: with the view opened at the end, there is no first sticker to
    // tap.
    EXPECT_FALSE(Runs(game, "tap sticker_00_Paddle_Blue"));
    EXPECT_TRUE(Runs(game, "tap sticker_94_Tennis"));
}

TEST_F(AccountScreenTest, StickersScrolledIntoViewTakeTheirPlaceInTheGridAndAnOwnedOneComesInColour) {
    Screens::AvatarSelect::AvatarSelectModel model = stage.BuildModel<Screens::AvatarSelect::AvatarSelectModelBuilder>();
    model.Stickers.back().IsCollected = true;
    stage.Open(model);
    // Materials are compared as handles, so equal means drawn with the very same material.
    const auto materialOf = [](std::string_view name) {
        return VisibleControlsNamed(name).at(0).Object->GetComponent<Image>()->Material();
    };
    ASSERT_TRUE(Runs(game, "await AvatarSelectScreen; wait 2"));
    // Taken before scrolling, while the first sticker is still in sight. It serves as the sample
    // of a sticker shown in colour.
    const Ref<QdMaterial> inColour = materialOf("sticker_00_Paddle_Blue");

    // Four upward drags of 500 each, with pauses for the list to come to rest, to bring the last
    // row into view.
    ASSERT_TRUE(Runs(game, "drag 195 600 195 100; wait 0.5; drag 195 600 195 100; wait 0.5; drag 195 600 195 100; wait 0.5; "
                           "drag 195 600 195 100; wait 1"));

    // In drawing order: every slot in sight before every sticker, and the stickers in the grid's order.
    std::vector<std::string> cells;
    for (const VisibleControl& control : VisibleControls()) {
        const std::string path = control.Path();
        // Keeps what follows the content's path, so that a cell appears as "slot" or as
        // "sticker_94_Tennis". Controls outside the grid are passed over.
        if (const std::size_t name = path.find("scrollView/Content/"); name != std::string::npos) {
            cells.push_back(path.substr(name + std::string_view("scrollView/Content/").size()));
        }
    }
    const auto firstSticker = std::ranges::find_if(cells, [](const std::string& cell) { return cell.starts_with("sticker_"); });
    // Stops the test if no sticker is in sight, since the checks below split the list at this
    // point.
    ASSERT_NE(firstSticker, cells.end());
    EXPECT_GE(std::count(cells.begin(), firstSticker, "slot"), 8);
    EXPECT_TRUE(std::all_of(firstSticker, cells.end(), [](const std::string& cell) { return cell.starts_with("sticker_"); }));
    // Comparing names as text gives the grid's order because the numbers are padded: sticker_09
    // comes before sticker_10, where an unpadded 9 would come after it.
    EXPECT_TRUE(std::is_sorted(firstSticker, cells.end()));
    ASSERT_EQ(cells.back(), "sticker_94_Tennis");

    // The last is owned, and the one before it not.
    EXPECT_EQ(materialOf(cells.back()), inColour);
    EXPECT_NE(materialOf(*(cells.end() - 2)), inColour);
}

TEST_F(AccountScreenTest, TheProfileTellsTheBackupsAgeUntilTheAccountMustSignInAgain) {
    // Each age sits near an edge. 4.9 minutes is still "Just now" and 5 is not; 59.5 is rounded up
    // to 60 minutes but not turned into an hour; 150 minutes are 2.5 hours and show as 2.
    const std::pair<double, std::string> ages[] = {{4.9, "Just now"}, {5, "5 min ago"}, {59.5, "60 min ago"}, {150, "2 h ago"}};
    auto model = stage.BuildModel<Screens::Profile::ProfileModelBuilder>();
    model.IsRegistered = true;
    model.SignInProvider = AuthProvider::Google;

    for (const auto& [minutes, text] : ages) {
        model.AccountBackupTimestamp = TimeSpan::FromMinutes(minutes);
        const Ref<Screen> popup = stage.Open(model);
        EXPECT_TRUE(Runs(game, "see " + text));
        // Closed before the next age is opened, so that a text left by this popup can't satisfy
        // the next check.
        popup->Close();
    }

    // The model still holds the last age, 150 minutes, so "2 h ago" is what the message below has
    // to replace on the open screen.
    stage.Open(model);
    game.Resolve<IMessageBus>()->Broadcast(ReauthenticationRequired{AuthProvider::Google});
    EXPECT_FALSE(Runs(game, "see 2 h ago"));
    EXPECT_TRUE(Runs(game, "see Please sign in again!; tap google; await Account_SignInScreen"));
}

/// Presses on the control and slides off it, which taps nothing.
bool PressOnly(HeadlessGame& game, std::string_view name) {
    // The slide ends 200 below the centre, so it suits controls that reach less far down than
    // that. A control centred at 195, 300 is pressed there and let go at 195, 500. The control
    // must be in sight, or at(0) throws.
    const Engine::Vector2 at = VisibleControlsNamed(name).at(0).Rect.Center();
    return Runs(game, "drag " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.x) + " " +
                          std::to_string(at.y + 200));
}

int ObjectsIn(const Engine::SceneObject& object) {
    // Starts at 1 for the object itself, so a leaf counts 1 and a parent of two leaves counts 3.
    int count = 1;
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        count += ObjectsIn(*child);
    }
    return count;
}

/// The objects that each page of the settings holds, by its name, as far as it has been made.
std::map<std::string, int> SettingsPageSizes() {
    std::map<std::string, int> sizes;
    // The pages are siblings of Main. Reaching them through its parent finds hidden pages as well,
    // but Main itself has to be in sight. A page not yet made has no entry.
    for (const Ref<Engine::SceneObject>& page : VisibleControlsNamed("Main").at(0).Object->Parent()->Children()) {
        if (page->Name().starts_with("Account") || page->Name() == "Languages" || page->Name() == "Legal") {
            sizes[page->Name()] = ObjectsIn(*page);
        }
    }
    return sizes;
}

TEST(SettingsPages, APageMadeAsItIsFirstShownTakesItsPlaceAmongThePages) {
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    // Before the pages are made ahead.
    ASSERT_TRUE(Runs(game, "await HomeScreen; tap SettingsButton; await SettingsScreen"));
    const Ref<Engine::SceneObject> pages(VisibleControlsNamed("Main").at(0).Object->Parent());
    // Lists the pages that exist, in drawing order, whether or not they can be seen.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Ref<Engine::SceneObject>& page : pages->Children()) {
            if (page->Name() == "Main" || page->Name().starts_with("Account") || page->Name() == "Languages" ||
                page->Name() == "Legal") {
                names.push_back(page->Name());
            }
        }
        return names;
    };
    // The names of all the children before a page is added, including those that are not pages, so
    // that the final order can be checked in full.
    const std::vector<std::string> before = [&] {
        std::vector<std::string> names;
        for (const Ref<Engine::SceneObject>& child : pages->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }();

    EXPECT_THAT(shown(), testing::ElementsAre("Main"));
    // Legal is opened before Languages, and the next check still expects Languages first: a page's
    // place is fixed and doesn't depend on when it was made.
    ASSERT_TRUE(Runs(game, "tap legalBtn; see Legal; tap Legal/back; tap languageBtn; tap Languages/back"));
    EXPECT_THAT(shown(), testing::ElementsAre("Main", "Languages", "Legal"));
    // The account page is made last of the three and has to go in front of the other two.
    ASSERT_TRUE(Runs(game, "tap accountBtn; tap Account_NotSignedIn/back; see Settings; clean"));
    EXPECT_THAT(shown(), testing::ElementsAre("Main", "Account_NotSignedIn", "Languages", "Legal"));
    // The pages stand together where the first was made, before whatever came after it.
    const auto main = std::ranges::find(before, "Main");
    std::vector<std::string> after;
    for (const Ref<Engine::SceneObject>& child : pages->Children()) {
        after.push_back(child->Name());
    }
    // Everything up to and including Main, then the three pages, then the rest. With Main followed
    // by some X, the result is Main, Account_NotSignedIn, Languages, Legal, X.
    std::vector<std::string> expected(before.begin(), main + 1);
    expected.insert(expected.end(), {"Account_NotSignedIn", "Languages", "Legal"});
    expected.insert(expected.end(), main + 1, before.end());
    EXPECT_EQ(after, expected);
}

TEST(SettingsPages, APageIsMadeAsItsButtonIsPressedAndShownOnlyByTheTap) {
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    ASSERT_TRUE(Runs(game, "await HomeScreen; tap SettingsButton; await SettingsScreen"));
    const Ref<Engine::SceneObject> pages(VisibleControlsNamed("Main").at(0).Object->Parent());
    // Looks among the children and not among the controls in sight, because a page that is made
    // but hidden is the case in question.
    const auto made = [&](std::string_view name) {
        return std::ranges::any_of(pages->Children(),
                                   [name](const Ref<Engine::SceneObject>& page) { return page->Name() == name; });
    };

    // A press that slides off the button taps nothing, but has made the page.
    ASSERT_TRUE(PressOnly(game, "languageBtn"));
    EXPECT_TRUE(made("Languages"));
    EXPECT_FALSE(made("Legal"));
    // Main is still the page in view, while Languages exists without being visible.
    EXPECT_THAT(VisibleControlsNamed("Main"), testing::SizeIs(1));
    EXPECT_THAT(VisibleControlsNamed("Languages"), testing::IsEmpty());

    // The tap then shows the page made for it, and makes no second one.
    ASSERT_TRUE(
        Runs(game, "tap languageBtn; see The game restarts in the one you pick.; tap Languages/back; see Settings; clean"));
    // Counted among the children, where a second, hidden copy would show up too.
    EXPECT_EQ(std::ranges::count_if(pages->Children(),
                                    [](const Ref<Engine::SceneObject>& page) { return page->Name() == "Languages"; }),
              1);
}

TEST(SettingsPages, ThePagesAreMadeWholeAndHiddenWhileThePopupStandsOpenSoThatAPressMakesNothing) {
    const char* const buttons[] = {"accountBtn", "languageBtn", "legalBtn"};
    // Each page made whole by the press on its button, before any is made ahead.
    const std::map<std::string, int> whole = [&] {
        // Lives only as long as this lambda. Looking up visible controls takes no game as an
        // argument, so the sizes are read while this one runs, and it is gone before the next is
        // built.
        HeadlessGame pressed({.Profile = "tests/Journeys/Profiles/mid-game.json"});
        EXPECT_TRUE(Runs(pressed, "await HomeScreen; tap SettingsButton; await SettingsScreen"));
        for (const char* button : buttons) {
            EXPECT_TRUE(PressOnly(pressed, button));
        }
        return SettingsPageSizes();
    }();
    // Without three entries the comparison below would mean little, since two empty maps are
    // equal.
    ASSERT_THAT(whole, testing::SizeIs(3));

    HeadlessGame standing({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    // The wait leaves the popup open with nothing pressed, which is when the pages are to be made
    // ahead.
    ASSERT_TRUE(Runs(standing, "await HomeScreen; tap SettingsButton; await SettingsScreen; wait 5"));
    // The same number of objects in each page as after a press, so a page made only in part would
    // be noticed.
    EXPECT_EQ(SettingsPageSizes(), whole);
    EXPECT_THAT(VisibleControlsNamed("Main"), testing::SizeIs(1));
    for (const char* page : {"Account_NotSignedIn", "Languages", "Legal"}) {
        EXPECT_THAT(VisibleControlsNamed(page), testing::IsEmpty()) << page;
    }
    for (const char* button : buttons) {
        ASSERT_TRUE(PressOnly(standing, button));
    }
    // A press on a page already made must add nothing to it, which equal sizes show.
    EXPECT_EQ(SettingsPageSizes(), whole);
    EXPECT_TRUE(Runs(standing, "tap languageBtn; see The game restarts in the one you pick.; clean"));
}

TEST(SettingsPages, ThePopupShapesTheWaitOfADeletionWhileItStandsOpenSoThatTheBoxFindsItShaped) {
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    // The popup merely stands open. No deletion has been asked for when its texts are looked up.
    ASSERT_TRUE(Runs(game, "await HomeScreen; tap SettingsButton; await SettingsScreen; wait 5"));

    EXPECT_TRUE(ShapedIn(VtxLabelStyles::DisplayXSItalic(), U"DELETING ACCOUNT")) << "the header";
    EXPECT_TRUE(ShapedIn(VtxLabelStyles::HeadingL(), U"CLEARING OUT YOUR LOCKER. ONE MOMENT.")) << "the body";
}

TEST(SettingsPages, AnAccountRowMakesItsDisconnectButtonOnceItsProviderIsSignedInAndInItsPlaceAmongTheButtons) {
    HeadlessGame game({.Launch = {.Assignments = {"standin.apple=true"}}, .Profile = "tests/Journeys/Profiles/mid-game.json"});
    ASSERT_TRUE(Runs(game, "await HomeScreen; tap SettingsButton; await SettingsScreen; tap accountBtn; wait 0.5"));
    // Taken from the google button while it is in sight. After the sign-in that button is hidden,
    // but the panel stays the same.
    const Ref<Engine::SceneObject> panel(VisibleControlsNamed("signInWith_google").at(0).Object->Parent());
    // Hidden buttons are listed too, so the sign-in button keeps its place in the names after the
    // disconnect button has taken over in view.
    const auto buttons = [&] {
        std::vector<std::string> names;
        for (const Ref<Engine::SceneObject>& child : panel->Children()) {
            if (child->Name().starts_with("signInWith_") || child->Name().starts_with("disconnectFrom_") ||
                child->Name() == "deleteBtn") {
                names.push_back(child->Name());
            }
        }
        return names;
    };
    EXPECT_THAT(buttons(), testing::ElementsAre("signInWith_apple", "signInWith_google", "deleteBtn"));

    // Drawn where the sign-in button was, in the order in which the rows were made.
    ASSERT_TRUE(Runs(game, "tap signInWith_google; await MessageBoxScreen; await SettingsScreen; see Disconnect"));
    // The new button comes directly after its own sign-in button and before deleteBtn. One added
    // at the end would be drawn after the delete button.
    EXPECT_THAT(buttons(), testing::ElementsAre("signInWith_apple", "signInWith_google", "disconnectFrom_google", "deleteBtn"));
    EXPECT_THAT(VisibleControlsNamed("disconnectFrom_google"), testing::SizeIs(1));
    EXPECT_THAT(VisibleControlsNamed("signInWith_google"), testing::IsEmpty());
    EXPECT_TRUE(Runs(game, "tap Account_NotSignedIn/back; tap accountBtn; see Disconnect; clean"));
    // Unchanged after leaving the page and coming back, so showing the page again makes no second
    // disconnect button.
    EXPECT_THAT(buttons(), testing::ElementsAre("signInWith_apple", "signInWith_google", "disconnectFrom_google", "deleteBtn"));
}

/// What the game mixes from a tap on the named part of the settings until half a second after it, with the sound switched off
/// first if asked.
std::vector<float> MixFromATapOn(const std::string& part, bool soundOff) {
    // A new game for each call, brought to the same point by the same script, so that two mixes
    // can be compared sample by sample.
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    EXPECT_TRUE(Runs(game, "await HomeScreen; tap SettingsButton; await SettingsScreen; wait 1"));
    if (soundOff) {
        // This first tap turns the sound off, so the tap that is measured turns it on again.
        EXPECT_TRUE(Runs(game, "tap audioToggle; wait 1"));
    }
    game.Tap(VisibleControlsNamed(part).at(0).Rect.Center());
    // Copied at once, because the next step puts a new mix in the place of the last.
    std::vector<float> mix(game.Runtime().Audio().LastMix().begin(), game.Runtime().Audio().LastMix().end());
    // Thirty steps make the half second at sixty to the second.
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        mix.insert(mix.end(), game.Runtime().Audio().LastMix().begin(), game.Runtime().Audio().LastMix().end());
    }
    return mix;
}

TEST(SettingsSwitches, ASwitchFlippedByItsIconSoundsAsOneFlippedByItselfDoes) {
    // The sound switch is tried in both directions, since flipping it changes whether its own
    // click can be heard. Haptics is tried with the sound on.
    for (const auto& [name, soundOff] : {std::pair("audio", false), std::pair("audio", true), std::pair("haptics", false)}) {
        const std::vector<float> bySwitch = MixFromATapOn(std::string(name) + "Toggle", soundOff);
        const std::vector<float> byIcon = MixFromATapOn(std::string(name) + "Icon", soundOff);
        // Has to hold before the loop, which indexes both mixes by the length of one.
        ASSERT_EQ(byIcon.size(), bySwitch.size()) << name;
        float apart = 0;
        for (std::size_t sample = 0; sample < bySwitch.size(); ++sample) {
            // Keeps the widest gap between the two mixes. The check demands exactly 0, so a sound
            // started one frame later or played twice fails.
            apart = std::max(apart, std::abs(byIcon[sample] - bySwitch[sample]));
        }
        // soundOff tells the state before the tap, so the message names the opposite as the
        // result. The loudest sample helps to tell a wrong sound from silence.
        EXPECT_EQ(apart, 0) << name << (soundOff ? " switched on" : " switched off") << ", the switch's loudest "
                            << std::ranges::max(bySwitch);
    }
}

TEST(CloudBackup, ABackupUnderWayWhenTheGameGoesAwayLandsOnItsReturn) {
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
    // Signing in leaves a first backup behind, whose time is the mark that the later one has to
    // pass.
    ASSERT_TRUE(Runs(game, "await HomeScreen; tap SettingsButton; tap accountBtn; tap signInWith_google; "
                           "await MessageBoxScreen; await SettingsScreen; stats"));
    const auto status = game.Resolve<IUserProfileBackupStatusProvider>();
    const std::optional<DateTime> signedIn = status->LastBackup();
    // Needed for the comparison at the end: an empty optional is less than any time, so without
    // this check a missing first backup would let it pass.
    ASSERT_TRUE(signedIn);

    // The request needs a few passes of the game's own, which stop while it is in the background.
    const Task<> backup = game.Resolve<IUserProfileBackupService>()->BackupAsync(true, false);
    // The pause begins with the request under way, and Await comes after the return. The backup
    // has to survive the gap and finish then, without being asked for again.
    game.Pause(20 * 60);
    game.Await(backup);

    // A later time than the sign-in's shows that this backup was completed and recorded, and not
    // just that the task ended.
    EXPECT_GT(status->LastBackup(), signedIn);
    EXPECT_TRUE(Runs(game, "clean"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
