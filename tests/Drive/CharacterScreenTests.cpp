/*
 * Checks the roster, the character inspector and the unlock screen, mostly by driving them in a
 * headless game. The first tests need no game and call the sorting, rounding and name breaking
 * directly. The others load or edit a profile, then build a model from it, open its screen and
 * step frames by hand, so edits have to come before the model is built. Many of them ask when a
 * part of a page is made: they look it up by name in the scene tree, where hidden parts are found
 * too, and compare objects to tell a part made ahead from one made again.
 */
#include "Domain.Static/Generated/Tables.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_Skins_TabContent.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedModel.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Regex.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <ranges>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::CharacterInspector;
using namespace Screens::CharacterSelect;
using testing::ElementsAre;

class CharacterScreensTest : public testing::Test {
protected:
    // Opens Brody's unlock and runs it on by 7, after which the callers tap next without waiting
    // any further.
    void WatchUnlock() {
        stage.LoadProfile("onboarded");
        stage.Open(stage.BuildModel<Screens::CharacterUnlocked::CharacterUnlockedModelBuilder>(CharacterId::Brody, std::nullopt));
        game.RunFor(7);
    }

    /// Marva's inspector for the late-game player, who has several of her skins; gives its model.
    CharacterInspectorModel OpenMarvasInspector() {
        stage.LoadProfile("late-game");
        auto model = stage.BuildModel<CharacterInspectorModelBuilder>(CharacterId::Marva, false);
        stage.Open(model);
        stage.Settle();
        return model;
    }

    HeadlessGame game = HeadlessGame({});
    // Takes the game by reference at construction, so it has to stay declared after it.
    Stage stage{game};
};

// Owned characters go by rank first and by the level they become available at on a tie: Nana (rank
// 1, level 4) comes before Jatt (rank 1, level 8), and Marva is third in spite of her level 1. The
// locked ones have no rank and go by level alone, Sherman's 2 before Brody's 9.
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

// 0.125 and 0.875 are exact in binary, so they give true halves: 12.5 goes down to 12 and 87.5 up
// to 88, both even. 12.6 rounds up as usual, and 135 is held at 100.
TEST(StatMeter, RoundsHalvesToEvenAndStopsAtFull) {
    for (const auto& [value, percentage] : {std::pair(0.125f, 12), {0.875f, 88}, {0.126f, 13}, {1.35f, 100}}) {
        const auto meter = StatMeterModel::Create(StatType::Topspin, value, value, value, false);
        EXPECT_EQ(meter.Percentage, percentage);
        EXPECT_LE(meter.CurValNorm, 1);
    }
}

// The emphasis gets a line of its own, first or last as in the name, and the second line starts at
// a fixed position. A name that is broken also gains quotation marks; one that is not comes back
// unchanged, without them.
TEST(SkinName, BreaksBesideItsEmphasisAndStaysPlainWithoutOne) {
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("<em>Ice Floe</em> Marva").ToString(),
              "\"<em>Ice Floe</em>\n<pos=13px>Marva\"");
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("Marva <em>polaire</em>").ToString(),
              "\"Marva\n<pos=13px><em>polaire</em>\"");
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("Just Marva").ToString(), "Just Marva");
    // The spaces beside the emphasis go; an emphasis of nothing is none.
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("<em>Ice</em>  Marva").ToString(),
              "\"<em>Ice</em>\n<pos=13px>Marva\"");
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("Marva \t<em>polaire</em>").ToString(),
              "\"Marva\n<pos=13px><em>polaire</em>\"");
    EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName("Marva <em></em>").ToString(), "Marva <em></em>");
}

/// How names were once broken, by two pattern searches, which the reading by hand must match.
std::string BrokenByPatterns(const std::string& name) {
    // Static, so that the patterns are built once and not for each of the thousands of names. Both
    // need at least one character inside the emphasis, which is why "<em></em>" stays plain; in "a
    // <em></em></em>" the first closing tag serves as that character, and the name is broken.
    static const Regex styleFirst(R"(^(<em>[\s\S]+?</em>)\s*(.*))");
    static const Regex styleLast(R"((.*?)\s*(<em>[\s\S]+?</em>)$)");
    // The order decides names with emphasis at both ends: "<em>a</em> b <em>c</em>" is taken by
    // styleFirst and broken after "<em>a</em>", with "b <em>c</em>" as its second line. Emphasis
    // in the middle alone, as in "a <em>b</em> c", fits neither pattern.
    for (const Regex* pattern : {&styleFirst, &styleLast}) {
        if (const auto parts = pattern->Match(name)) {
            return Format("\"{0}\n<pos=13px>{1}\"", parts->at(1), parts->at(2));
        }
    }
    return name;
}

TEST(SkinName, BreaksAsThePatternsDidOnAnyOneLineName) {
    // A name is one line: across a line break the patterns dropped what came before or after it.
    std::vector<std::string> names = {"",
                                      "<em>",
                                      "</em>",
                                      "<em></em>",
                                      "<em>a</em>",
                                      "<em> </em>",
                                      "<em>a</em> ",
                                      " <em>a</em>",
                                      "<em>a</em>  b c",
                                      "a b  <em>c</em>",
                                      "<em>a</em> b <em>c</em>",
                                      "a <em>b</em> c",
                                      "<em>a</em></em> b",
                                      "a <em><em>b</em>",
                                      "a </em>b<em>",
                                      "<em>a b",
                                      "a b</em>",
                                      "a<em>b</em>c</em>",
                                      "<em>\t\v</em>\v a",
                                      "a\t\v<em>b</em>",
                                      "a <em></em></em>",
                                      "<em>Pé</em> Ji-Yu",
                                      "Ji-Yu <em>\xc3\xa9t\xc3\xa9</em>"};
    // Random ones from the pieces that the patterns turn on.
    const std::vector<std::string> pieces = {"<em>", "</em>", "<em", "em>", "</", "<", ">",       "/",
                                             "e",    "m",     " ",   "\t",  "\v", "a", "\xc3\xa9"};
    // A fixed seed, so that a run with the same standard library draws the same names again and a
    // failure can be repeated. Pieces may join into tags, as "<em" and ">" do, or leave them torn;
    // the two bytes of the accented letter are one piece, so that it is never split.
    std::mt19937 random(7);
    for (int name = 0; name < 20000; ++name) {
        // The reference holds for the whole turn, because the vector grows only at the start of
        // the next one.
        std::string& text = names.emplace_back();
        // The length, 0 to 9 pieces, is drawn once when the loop starts; 0 leaves an empty name.
        for (int piece = std::uniform_int_distribution(0, 9)(random); piece > 0; --piece) {
            text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
    }

    for (const std::string& name : names) {
        EXPECT_EQ(CharacterInspector_Skins_TabContent::BreakSkinName(name).ToString(), BrokenByPatterns(name)) << name;
    }
}

TEST_F(CharacterScreensTest, EveryCharacterHasWordsThatFitItsInspector) {
    // Each character is owned at the last of its power levels, so there is nothing left to upgrade
    // to and the inspector must not offer it.
    stage.EditProfile([](UserProfileState& state) {
        state.Inventory.Characters = ToArrayOf(CharacterData::All(), [](const Character& character) {
            return InventoryCharacterState{.Id = character.Id, .PowerLevel = character.Powers.back().Level};
        });
    });

    for (const Character& character : CharacterData::All()) {
        stage.Open(stage.BuildModel<CharacterInspectorModelBuilder>(character.Id, false));
        EXPECT_FALSE(Runs(game, "see Upgrade")) << character.Name;
        // Closing the inspector here lets the next character's open on the same stage.
        EXPECT_TRUE(Runs(game, "tap skinsTab; tap header/close; clean")) << character.Name;
    }
}

TEST_F(CharacterScreensTest, AnInspectorOpenedFromTheRosterShowsItsWholeStatisticsPageAtOnce) {
    // The page is made over frames before the inspector shows.
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<CharacterSelectModelBuilder>());

    // There is no wait after the await, so a page still being filled when the inspector shows
    // would fail one of these looks.
    EXPECT_TRUE(Runs(game, "tap panel_Brody; await CharacterInspectorScreen; see Builds tower blocks; see Chop serve; "
                           "see Stamina; see Upgrade"));
}

TEST_F(CharacterScreensTest, TheSkinsPageMakesItsStripInOrderASkinAFrameAndTheRestWhenShownAgain) {
    stage.LoadProfile("late-game");
    // Takes the first character with more than 3 skins, so that the strip needs several frames and
    // can be left before it is whole.
    const auto character = std::ranges::find_if(CharacterData::All(), [&](const Character& each) {
        return stage.BuildModel<CharacterInspectorModelBuilder>(each.Id, false).Skins.size() > 3;
    });
    ASSERT_NE(character, CharacterData::All().end());
    const auto model = stage.BuildModel<CharacterInspectorModelBuilder>(character->Id, false);
    Ref<Screen> screen = stage.Open(model);
    stage.Settle();

    const auto centre = [](std::string_view name) { return VisibleControlsNamed(name).at(0).Rect.Center(); };
    // Both places are read now, while the two tabs are in view, and are used again for the second
    // inspector, which is opened from the same model.
    const Engine::Vector2 skinsTab = centre("skinsTab");
    const Engine::Vector2 statsTab = centre("statsTab");
    Ref<Engine::SceneObject> page;
    // The strip's skins, made or not, in the order of the page's tree.
    const auto areas = [&] {
        std::vector<std::string> names;
        const auto visit = [&](const auto& self, const Engine::SceneObject& object) -> void {
            for (const Ref<Engine::SceneObject>& child : object.Children()) {
                // An area is noted and not searched further, so whatever lies inside it cannot add
                // to the count.
                child->Name().starts_with("area_") ? names.push_back(child->Name()) : self(self, *child);
            }
        };
        visit(visit, *page);
        return names;
    };

    game.Tap(skinsTab);
    page = VisibleControlsNamed("skins").at(0).Object;
    EXPECT_TRUE(Runs(game, "see From the collection"));
    // The braces make a list of one element, the count right after the tap, and not a list of that
    // many elements.
    std::vector<std::size_t> counts{areas().size()};
    // Each count is read after its step. The limit of twice the number of skins ends the loop if
    // the strip stops growing, and the check of the last count then fails.
    for (; counts.back() < model.Skins.size() && counts.size() < 2 * model.Skins.size(); counts.push_back(areas().size())) {
        game.Step();
    }
    // None in the frame of the tap, then one in each frame: each is drawn, its meshes filled, in the frame that makes it.
    EXPECT_EQ(counts.front(), 0);
    EXPECT_EQ(counts.back(), model.Skins.size());
    // Frames that add nothing are let through, but none may add two: 0, 1, 1, 2 passes and 0, 2
    // does not.
    EXPECT_TRUE(std::ranges::adjacent_find(counts, [](auto before, auto after) { return after > before + 1; }) == counts.end());
    EXPECT_THAT(areas(), testing::ElementsAreArray(ToArrayOf(model.Skins, [](const CharacterInspectorModel::Skin& skin) {
                    return Format("area_{0}", EnumName(skin.Id));
                })));

    // Left before the strip is whole: it goes no further out of sight, and is whole as soon as the page is shown again.
    screen->Close();
    screen = stage.Open(model);
    stage.Settle();
    game.Tap(skinsTab);
    // The new screen has a tree of its own, so the page has to be looked up again; the old one
    // would tell nothing about it.
    page = VisibleControlsNamed("skins").at(0).Object;
    game.Tap(statsTab);
    const std::size_t left = areas().size();
    game.RunFor(1);
    // Without this the checks around it would prove nothing, since a strip already whole could not
    // grow in any case.
    EXPECT_LT(left, model.Skins.size());
    EXPECT_EQ(areas().size(), left);
    game.Tap(skinsTab);
    EXPECT_EQ(areas().size(), model.Skins.size());
    EXPECT_TRUE(Runs(game, "clean"));
}

TEST_F(CharacterScreensTest, TheSkinsPageMakesItsTopOutOfSightOnceTheInspectorIsOpenAndShowsItOnTheTurn) {
    stage.LoadProfile("late-game");
    stage.Open(stage.BuildModel<CharacterInspectorModelBuilder>(CharacterId::Marva, false));
    stage.Settle();

    // The skins page is not in view yet, so it is reached through the parent that it shares with
    // the visible statistics page.
    const Ref<Engine::SceneObject> pages = VisibleControlsNamed("stats").at(0).Object->Parent();
    const auto child = [](const Engine::SceneObject& parent, std::string_view name) -> Ref<Engine::SceneObject> {
        const auto found = std::ranges::find(parent.Children(), name, &Engine::SceneObject::Name);
        return found == parent.Children().end() ? nullptr : *found;
    };
    const Ref<Engine::SceneObject> page = child(*pages, "skins");
    ASSERT_TRUE(page);
    // Nothing is made ahead while the inspector is still opening; the part turns up only in the
    // run that follows.
    EXPECT_FALSE(child(*page, "lblFoundIn"));

    game.RunFor(2);
    const Ref<Engine::SceneObject> madeAhead = child(*page, "lblFoundIn");
    EXPECT_TRUE(madeAhead);
    EXPECT_FALSE(page->IsActive());

    game.Tap(VisibleControlsNamed("skinsTab").at(0).Rect.Center());
    EXPECT_TRUE(Runs(game, "see From the collection"));
    // The same object as before the tap, so the turn showed what was made ahead and did not make
    // it a second time.
    EXPECT_EQ(child(*page, "lblFoundIn"), madeAhead);
    EXPECT_TRUE(Runs(game, "wait 1; clean"));
}

TEST_F(CharacterScreensTest, TheSkinsPageMakesItsTopAPartAFrameOutOfSightAndTheRestOnTheTurn) {
    stage.LoadProfile("late-game");
    const auto model = stage.BuildModel<CharacterInspectorModelBuilder>(CharacterId::Marva, false);
    Ref<Screen> screen;
    Ref<Engine::SceneObject> page;
    const auto open = [&] {
        // Each part of the test starts from a new inspector, with nothing made on its skins page,
        // so the one before it is closed first.
        if (screen) {
            screen->Close();
        }
        screen = stage.Open(model);
        stage.Settle();
        const Ref<Engine::SceneObject> stats = VisibleControlsNamed("stats").at(0).Object;
        page = *std::ranges::find(stats->Parent()->Children(), "skins", &Engine::SceneObject::Name);
    };
    const auto made = [&] { return ToArrayOf(page->Children(), [](const auto& child) { return child->Name(); }); };
    const auto turn = [&] { game.Tap(VisibleControlsNamed("skinsTab").at(0).Rect.Center()); };

    open();
    // Turned to straight after settling, before the top is made out of sight, so this list shows
    // what the turn makes by itself and serves as the measure for the rest.
    turn();
    const auto whole = made();
    ASSERT_GT(whole.size(), 3u);

    // Out of sight, a part in each of several frames, and the same in the end as the top made on the turn.
    open();
    std::vector<std::size_t> counts{made().size()};
    for (int frame = 0; frame < 120 && counts.back() < whole.size(); ++frame) {
        game.Step();
        // Only changes are kept, so the length of the list is one more than the number of frames
        // that added something: 0, 1, 2, 3 stands for three such frames, the fewest that pass the
        // check below.
        if (made().size() != counts.back()) {
            counts.push_back(made().size());
        }
    }
    EXPECT_EQ(counts.front(), 0u);
    EXPECT_GT(counts.size(), 3u);
    EXPECT_EQ(made(), whole);
    EXPECT_FALSE(page->IsActive());

    // Turned to halfway, the rest at once.
    open();
    while (made().empty()) {
        game.Step();
    }
    // Makes sure that the turn comes partway, with some of the top made and some still to come.
    ASSERT_LT(made().size(), whole.size());
    turn();
    // Read with no step after the turn, so the missing parts cannot have been spread over later
    // frames.
    EXPECT_EQ(made(), whole);
    EXPECT_TRUE(Runs(game, "see From the collection; wait 1; clean"));
}

/// The skins of the strip on the inspector's skins page, made or not, in the order of the page's tree.
std::vector<Ref<Engine::SceneObject>> SkinAreasOf(const Engine::SceneObject& inspectorPage) {
    std::vector<Ref<Engine::SceneObject>> areas;
    // The lambda is handed to itself so that it can recurse. It gives the objects and not their
    // names, so callers can compare them or ask whether they are active; a page with no strip
    // gives an empty list.
    const auto visit = [&](const auto& self, const Engine::SceneObject& object) -> void {
        for (const Ref<Engine::SceneObject>& child : object.Children()) {
            child->Name().starts_with("area_") ? areas.push_back(child) : self(self, *child);
        }
    };
    visit(visit, inspectorPage);
    return areas;
}

Ref<Engine::SceneObject> SkinsPage() {
    // Works only while the statistics page is the one in view, so it is called before the turn to
    // the skins; it finds the skins page even when that is hidden.
    const Ref<Engine::SceneObject> stats = VisibleControlsNamed("stats").at(0).Object;
    return *std::ranges::find(stats->Parent()->Children(), "skins", &Engine::SceneObject::Name);
}

TEST_F(CharacterScreensTest, TheStripIsMadeOutOfSightAfterTheTopAndTheTurnShowsItASkinAFrameInOrder) {
    const auto model = OpenMarvasInspector();
    ASSERT_GT(model.Skins.size(), 1u);
    const Ref<Engine::SceneObject> page = SkinsPage();

    // Longer than the 2 that the test of the top alone allows, because the strip is made after the
    // top.
    game.RunFor(4);
    const std::vector<Ref<Engine::SceneObject>> madeAhead = SkinAreasOf(*page);
    ASSERT_EQ(madeAhead.size(), model.Skins.size());
    EXPECT_TRUE(std::ranges::none_of(madeAhead, &Engine::SceneObject::IsActive));

    // None in the frame of the turn, then one more in each frame, as when the turn makes them.
    const auto shown = [&] { return static_cast<std::size_t>(std::ranges::count_if(madeAhead, &Engine::SceneObject::IsActive)); };
    game.Tap(VisibleControlsNamed("skinsTab").at(0).Rect.Center());
    // Runs from 0 up to and including the number of skins: with three, it expects 0, 1, 2 and 3
    // shown. The count together with the check of the first ones means that exactly these are
    // active, so no skin can appear out of turn.
    for (std::size_t frame = 0; frame <= model.Skins.size(); ++frame) {
        EXPECT_EQ(shown(), frame);
        EXPECT_TRUE(std::ranges::all_of(madeAhead | std::views::take(frame), &Engine::SceneObject::IsActive));
        game.Step();
    }
    // The very same objects in the same order, so the turn only showed them and added none.
    EXPECT_EQ(SkinAreasOf(*page), madeAhead);
    EXPECT_TRUE(Runs(game, "wait 1; clean"));
}

TEST_F(CharacterScreensTest, ACalloutIsMadeOutOfSightOnceTheInspectorIsOpenAndEachTapShowsThatOne) {
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<CharacterInspectorModelBuilder>(CharacterId::Marva, false));
    stage.Settle();

    const Ref<Engine::SceneObject> rank = VisibleControlsNamed("rank").at(0).Object;
    // Looks the panel up anew at each call and gives null when there is none, so it can tell a
    // panel kept from one removed or replaced.
    const auto panel = [&]() -> Ref<Engine::SceneObject> {
        const auto found = std::ranges::find(rank->Children(), "infoPanel", &Engine::SceneObject::Name);
        return found == rank->Children().end() ? nullptr : *found;
    };
    EXPECT_FALSE(panel());

    game.RunFor(2);
    const Ref<Engine::SceneObject> madeAhead = panel();
    ASSERT_TRUE(madeAhead);
    EXPECT_FALSE(madeAhead->IsActive());

    // Shown on the tap, and kept out of sight once hidden for the next.
    for (int tap = 0; tap < 2; ++tap) {
        // The second round matters most: it shows that hiding the panel neither removed it nor
        // left the next tap to make another.
        EXPECT_TRUE(Runs(game, "tap rank; wait 0.5; see Win trophies with this player to rank up. Every new rank pays coins."));
        EXPECT_EQ(panel(), madeAhead);
        EXPECT_TRUE(madeAhead->IsActive());
        EXPECT_TRUE(Runs(game, "tap SimpleModalLayer; wait 0.5"));
        EXPECT_EQ(panel(), madeAhead);
        EXPECT_FALSE(madeAhead->IsActive());
    }
    EXPECT_TRUE(Runs(game, "clean"));
}

TEST_F(CharacterScreensTest, AnUpgradeDropsTheCalloutsAndSkinsMadeAheadUnderTheWipe) {
    stage.LoadProfile("mid-game");
    // Gives the player coins and enough of Marva's points for an upgrade, whatever the loaded
    // profile holds. This has to happen before the model is built, or the button tapped below
    // would reflect the old state.
    stage.EditProfile([](UserProfileState& state) {
        state.Wallet.Soft = SoftCcy(5000);
        state.Inventory.Characters.Edit().at(0) = {.Id = CharacterId::Marva, .PowerLevel = 2, .PowerPointsCount = 30};
    });
    stage.Open(stage.BuildModel<CharacterInspectorModelBuilder>(CharacterId::Marva, false));
    stage.Settle();
    game.RunFor(4);
    // The two objects are held from before the tap, so their children can still be examined while
    // the wipe runs.
    const Ref<Engine::SceneObject> rank = VisibleControlsNamed("rank").at(0).Object;
    const auto hasPanel = [&] {
        return std::ranges::find(rank->Children(), "infoPanel", &Engine::SceneObject::Name) != rank->Children().end();
    };
    const Ref<Engine::SceneObject> skins = SkinsPage();
    ASSERT_TRUE(hasPanel());
    ASSERT_FALSE(SkinAreasOf(*skins).empty());

    // Rather than with the rest of the inspector, in the frames of the celebration.
    ASSERT_TRUE(Runs(game, "tap footer/button"));
    // Stops when both are gone, when another screen comes to the top or after 60 frames. The
    // checks that follow tell these apart: the inspector must still be on top and both must be
    // gone.
    for (int frame = 0;
         frame < 60 && game.TopScreen() == "CharacterInspectorScreen" && (hasPanel() || !SkinAreasOf(*skins).empty()); ++frame) {
        game.Step();
    }
    EXPECT_EQ(game.TopScreen(), "CharacterInspectorScreen");
    EXPECT_FALSE(hasPanel());
    EXPECT_THAT(SkinAreasOf(*skins), testing::IsEmpty());
    EXPECT_TRUE(Runs(game, "await CharacterUpgradedScreen"));
}

TEST_F(CharacterScreensTest, TheSkinsPageShowsTheNamesThatItShapesAhead) {
    const auto model = OpenMarvasInspector();
    ASSERT_GT(model.Skins.size(), 1u);
    game.Tap(VisibleControlsNamed("skinsTab").at(0).Rect.Center());
    game.RunFor(1);

    // The worn skin's name at the top, then the cards' in the strip's order, as the page's tree has them.
    const Ref<Engine::SceneObject> page = VisibleControlsNamed("skins").at(0).Object;
    std::vector<const Engine::TextGraphic*> names;
    const auto visit = [&](const auto& self, const Engine::SceneObject& object) -> void {
        for (const Ref<Engine::SceneObject>& child : object.Children()) {
            // Parts called "name" that carry no label are passed over, and the search goes on
            // below every child. The plain pointers are good because the page is held and no frame
            // is run while they are used.
            if (const Label* label = child->Name() == "name" ? child->GetComponent<Label>() : nullptr) {
                names.push_back(label->TextComponent().Get());
            }
            self(self, *child);
        }
    };
    visit(visit, *page);
    ASSERT_EQ(names.size(), model.Skins.size() + 1);

    const auto& tab = *page->GetComponent<CharacterInspector_Skins_TabContent>();
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Index 0 is the worn skin's name and the cards follow, so with three skins the indexes
        // run from 0 to 3.
        const std::optional<Label::CreateArgs> ahead = tab.NameLabel(index);
        ASSERT_TRUE(ahead) << index;
        // Sets the glyphs prepared ahead against those for the text and settings that the page
        // really shows, so a label that differs from the prepared one is caught.
        EXPECT_EQ(Label::PrepareText(*ahead).Glyphs, Engine::RecentTexts::Shape(names[index]->Text(), names[index]->Settings()))
            << index;
    }
    // One past the last name gives nothing, which marks the end of the list.
    EXPECT_FALSE(tab.NameLabel(names.size()));

    // And the rest of the top, as shaped ahead of the page.
    const auto top = CharacterInspector_Skins_TabContent::TopLabels();
    // Matched with the labels by index, so a label added to TopLabels needs its name here at the
    // same place.
    const std::array<std::string_view, 3> topNames{"lblFoundIn", "subtitle1", "subtitle2"};
    for (std::size_t index = 0; index < top.size(); ++index) {
        const auto found = std::ranges::find(page->Children(), topNames[index], &Engine::SceneObject::Name);
        ASSERT_NE(found, page->Children().end()) << topNames[index];
        const Engine::TextGraphic& shown = *(*found)->GetComponent<Label>()->TextComponent();
        EXPECT_EQ(Label::PrepareText(top[index]).Glyphs, Engine::RecentTexts::Shape(shown.Text(), shown.Settings()))
            << topNames[index];
    }
}

TEST_F(CharacterScreensTest, TheRosterHasItsCardsInOrderAndThoseThatCanBeUpgradedMoveInStepWhicheverFrameMadeThem) {
    stage.LoadProfile("late-game");
    auto model = stage.BuildModel<CharacterSelectModelBuilder>();
    ASSERT_GE(model.Characters.size(), 3u);
    // The first card is made in the screen's first frame and the last in its second; the one after the first stays still.
    for (CharacterSelectPanelModel* card : {&model.Characters.front(), &model.Characters.back()}) {
        card->IsUpgradable = true;
        card->DisplayUpgradeBadge = true;
    }
    model.Characters.at(1).IsUpgradable = false;
    model.Characters.at(1).DisplayUpgradeBadge = false;
    const Ref<Screen> screen = stage.Open(model);

    std::vector<std::string> cards;
    std::map<std::string, Ref<Engine::SceneObject>> byName;
    const auto visit = [&](const auto& self, const Engine::SceneObject& object, const std::string& path) -> void {
        for (const Ref<Engine::SceneObject>& child : object.Children()) {
            if (child->Name().starts_with("panel_")) {
                cards.push_back(child->Name());
                // The path starts again at each card, giving keys such as
                // "panel_Brody/badgeUpgrade". Objects outside the cards all fall under the empty
                // path and overwrite each other, so only parts of cards can be looked up.
                self(self, *child, child->Name());
            } else {
                const std::string at = path.empty() ? path : path + "/" + child->Name();
                byName[at] = child;
                self(self, *child, at);
            }
        }
    };
    visit(visit, screen->Owner(), "");
    EXPECT_THAT(cards, testing::ElementsAreArray(ToArrayOf(model.Characters, [](const CharacterSelectPanelModel& card) {
                    return Format("panel_{0}", EnumName(card.CharacterId));
                })));

    const auto part = [&](const CharacterSelectPanelModel& card, const std::string& path) {
        return byName.at(Format("panel_{0}/{1}", EnumName(card.CharacterId), path));
    };
    /// The scale and turn of a part, which its movement changes.
    const auto pose = [](const Ref<Engine::SceneObject>& object) {
        return std::pair(object->Transform().LocalScale(), object->Transform().LocalEuler());
    };
    // Taken before any step, from the card that cannot be upgraded, and used both to show that it
    // never moves and to tell when the first card does.
    const auto still = pose(part(model.Characters.at(1), "card/character"));
    int moving = 0;
    for (int frame = 0; frame < 4 * HeadlessGame::FramesPerSecond; ++frame) {
        for (const std::string path : {"card/character", "badgeUpgrade"}) {
            // Compared in every frame and not just at the end, so a last card that started its
            // movement from its own first frame would show as a lag.
            EXPECT_EQ(pose(part(model.Characters.front(), path)), pose(part(model.Characters.back(), path)))
                << path << " in frame " << frame;
        }
        moving += pose(part(model.Characters.front(), "card/character")) != still ? 1 : 0;
        EXPECT_EQ(pose(part(model.Characters.at(1), "card/character")), still) << "frame " << frame;
        game.Step();
    }
    // Guards against passing for the wrong reason: cards that never moved would also be in step.
    EXPECT_GT(moving, 0);
}

TEST_F(CharacterScreensTest, TheRankBannerStaysDismissed) {
    stage.LoadProfile("mid-game");
    // Set outright, so that the banner shows whatever the loaded profile says.
    stage.EditProfile([](UserProfileState& state) { state.History.DismissedCharacterSelectRankInfo = false; });
    stage.Open(stage.BuildModel<CharacterSelectModelBuilder>());

    ASSERT_TRUE(Runs(game, "see raise their rank; tap rankInfoPanel/close"));

    EXPECT_FALSE(Runs(game, "see raise their rank"));
    // A model built anew also leaves the banner out, so the dismissal reached the profile and did
    // not merely hide the panel on this screen.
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

    // Home's model is made in the frame after the tap, under the closing wipe.
    provider->Store(nullptr);
    EXPECT_TRUE(Runs(game, "tap next; wait 0.1"));
    provider->Store(profile);

    EXPECT_TRUE(Runs(game, "await MessageBoxScreen; see Something went wrong"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
