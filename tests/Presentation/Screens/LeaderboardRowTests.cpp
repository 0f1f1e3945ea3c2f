#include "Engine/Platform/ContentReport.h"
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Screens/Leaderboards/LeaderboardEntry.h"
#include "Presentation/Screens/Leaderboards/LeaderboardRowMaterials.h"
#include "Presentation/Screens/Leaderboards/Leaderboards_TabContent.h"
#include "Presentation/Support/FrameTest.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdTexture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

class LeaderboardRow : public FrameTest {
protected:
    struct Look {
        std::vector<std::string> Children;
        std::vector<std::uint8_t> Pixels;

        bool operator==(const Look&) const = default;
    };

    Ref<LeaderboardEntry> CreateRow(const LeaderboardEntryModel& model) {
        return LeaderboardEntry::Create({.Control = At(9, 100, 372, 70),
                                         .GetPrizeSprite = [](StarLeaguePrizeTier) { return Sprite::None; },
                                         .HighlightLocalUser = true,
                                         .Materials = materials},
                                        model, LeaderboardRowTexts::Of(model));
    }

    /// A row made for the first model, and that made ahead the parts of the players of its list, and then bound to each of
    /// the models, as the list's pool binds them.
    Look LookOf(const std::vector<LeaderboardEntryModel>& models, const std::vector<LeaderboardEntryModel>& list = {}) {
        const auto row = CreateRow(models.front());
        row->BuildPartsFor(list);
        for (const LeaderboardEntryModel& model : models) {
            row->Bind(model, LeaderboardRowTexts::Of(model));
        }
        Step();

        Look look{.Pixels = Capture().Bytes};
        for (const Ref<Engine::SceneObject>& child : row->Owner().Children()) {
            look.Children.push_back(child->Name());
        }
        row->Dispose();
        Step();
        return look;
    }

    static LeaderboardEntryModel Player(bool isLocalUser, bool isVip, bool isGoldenLeague) {
        return {.AvatarId = isVip ? AvatarId::Dragon : AvatarId{},
                .IsGoldenLeague = isGoldenLeague,
                .IsLocalUser = isLocalUser,
                .IsVip = isVip,
                .League = isGoldenLeague ? 10 : 3,
                .Level = isGoldenLeague ? 150 : 12,
                .Name = isLocalUser ? "ME" : "RIVAL",
                .Points = 40,
                .Position = 7,
                .UserId = isLocalUser ? "me" : "rival"};
    }

    /// Of 120 players, the local player last. The top player's name has a glyph that no font has, which is reported wherever
    /// the name is shaped, and they alone wear their avatar.
    static std::shared_ptr<LeaderboardModel> PlayersDownFromAnUnshapeableTop() {
        auto list = std::make_shared<LeaderboardModel>();
        for (int position = 1; position <= 120; ++position) {
            LeaderboardEntryModel player = Player(false, false, false);
            player.AvatarId = position == 1 ? AvatarId::Tennis : AvatarId::Ball;
            player.Name = position == 1 ? "\uE000" : "RIVAL";
            player.Position = position;
            player.UserId = std::to_string(position);
            list->Entries.push_back(player);
        }
        list->ScrollToEntryNum = 120;
        list->UserEntry = Player(true, false, false);
        return list;
    }

    Ref<Leaderboards_TabContent> CreateList() {
        return Leaderboards_TabContent::Create(
            {.Control = At(0, 0, 390, 580),
             .Material = QdMaterial::Create(view, ShaderStore::AlphaSelfIllum(), Catalogues::TextureLibrary().Leaderboards())});
    }

    /// Binds the list to players down from an unshapeable top and runs its opening scroll to its end; whether the top player
    /// was prepared meanwhile. The list goes with it.
    bool ReadiesTheTopPlayerAsItsOpeningScrollRuns(const Ref<Leaderboards_TabContent>& list) {
        list->Bind(PlayersDownFromAnUnshapeableTop(), false);
        const std::size_t reportsBefore = Engine::ContentReport::MissingReports();
        bool hasEnded = false;
        list->ScrollIntro().Then([&hasEnded] { hasEnded = true; });
        for (int frame = 0; frame < 120 && !hasEnded; ++frame) {
            Step();
        }
        EXPECT_TRUE(hasEnded);
        const bool hasReadied = Engine::ContentReport::MissingReports() > reportsBefore;
        list->Dispose();
        Step();
        return hasReadied;
    }

    /// Built so far, the player's own among them.
    static int RowsOf(const Engine::SceneObject& object) {
        int rows = object.Name().starts_with("entry") || object.Name() == "userEntry" ? 1 : 0;
        for (const Ref<Engine::SceneObject>& child : object.Children()) {
            rows += RowsOf(*child);
        }
        return rows;
    }

    Ref<LeaderboardRowMaterials> materials = Make<LeaderboardRowMaterials>(
        Ref<IScope>(view), QdMaterial::Create(view, ShaderStore::AlphaSelfIllum(), Catalogues::TextureLibrary().Leaderboards()));
};

TEST_F(LeaderboardRow, APooledRowLooksAndStandsInOrderAsOneMadeForThePlayerItShows) {
    const LeaderboardEntryModel plain = Player(false, false, false);
    const std::vector<LeaderboardEntryModel> players{Player(true, false, false), Player(false, true, false),
                                                     Player(true, true, false), Player(true, true, true)};

    for (const LeaderboardEntryModel& player : players) {
        const Look made = LookOf({player});
        for (const auto& shown : {std::vector{plain, player}, std::vector{player, plain, player}}) {
            // A row made for another league keeps that league's parts too, hidden.
            Look pooled = LookOf(shown);
            std::erase_if(pooled.Children,
                          [&](const std::string& name) { return std::ranges::find(made.Children, name) == made.Children.end(); });
            EXPECT_EQ(pooled, made) << player.UserId << (player.IsVip ? " VIP" : "") << " after " << shown.size() - 1;
        }
    }

    // From the back: the parts that a highlighted VIP's row shows, wherever they were made.
    EXPECT_THAT(LookOf({plain, players[2]}).Children,
                testing::ElementsAre("backgroundGlow", "fillRight", "fillLeft", "halftone", "plates", "outer", "position",
                                     "positionArrow", "vipRibbon", "frame", "name_standard", "onlineIndicator", "prize",
                                     "level_standard", "pointsStar", "score", "label", "Badges", "lasso"));

    // Parts made for another player and hidden again leave the look of a plain row.
    EXPECT_EQ(LookOf({players.back(), plain}).Pixels, LookOf({plain}).Pixels);
}

TEST_F(LeaderboardRow, ARowThatMadeThePartsOfItsListsPlayersAheadMakesNoneAsItShowsThemAndLooksAsOneThatMadeThemThen) {
    const LeaderboardEntryModel plain = Player(false, false, false);
    const Look plainLook = LookOf({plain});
    for (const LeaderboardEntryModel& player :
         {Player(false, true, true), Player(false, true, false), Player(false, false, true)}) {
        const std::vector list{plain, player};
        const std::string kind = std::string(player.IsVip ? "VIP" : "") + (player.IsGoldenLeague ? " golden" : "");

        const auto row = CreateRow(plain);
        row->BuildPartsFor(list);
        const std::size_t parts = row->Owner().Children().size();
        Step();
        EXPECT_EQ(Capture().Bytes, plainLook.Pixels) << kind;
        row->Bind(player, LeaderboardRowTexts::Of(player));
        EXPECT_EQ(row->Owner().Children().size(), parts) << kind;
        row->Dispose();
        Step();

        EXPECT_EQ(LookOf(list, list), LookOf(list)) << kind;
        // And for a row made for the other league.
        EXPECT_EQ(LookOf({player, plain}, list), LookOf({player, plain})) << kind;
    }
}

/// The labels of a row, and of its parts, that are shown.
void AddShownLabels(const Engine::SceneObject& object, std::vector<const Label*>& into) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (const Label* label = object.GetComponent<Label>()) {
        into.push_back(label);
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        AddShownLabels(*child, into);
    }
}

TEST_F(LeaderboardRow, ARowBoundToAPlayerWhoseTextsItPreparedFindsThemShapedAndLaidOut) {
    for (const bool isGoldenLeague : {false, true}) {
        LeaderboardEntryModel player = Player(false, true, isGoldenLeague);
        player.Name = "Fivesets";
        player.Points = 1234;
        player.Position = 197;

        // A pooled row, made for a player of the other kind of league, whose level it alone has made.
        const auto row = LeaderboardEntry::Create({.Control = At(9, 100, 372, 70),
                                                   .GetPrizeSprite = [](StarLeaguePrizeTier) { return Sprite::None; },
                                                   .Materials = materials},
                                                  Player(true, false, !isGoldenLeague),
                                                  LeaderboardRowTexts::Of(Player(true, false, !isGoldenLeague)));
        const LeaderboardRowTexts texts = LeaderboardRowTexts::Of(player);
        const std::vector<Label::PreparedText> prepared = row->PrepareTexts(player, texts);
        row->Bind(player, texts);

        std::vector<const Label*> shown;
        AddShownLabels(row->Owner(), shown);
        ASSERT_EQ(shown.size(), prepared.size());
        std::vector<std::string> laidOut;
        for (const Label* label : shown) {
            const Engine::TextGraphic& text = *label->TextComponent();
            const auto found = std::ranges::find(prepared, Engine::RecentTexts::Shape(text.Text(), text.Settings()),
                                                 &Label::PreparedText::Glyphs);
            ASSERT_NE(found, prepared.end()) << label->Name() << (isGoldenLeague ? ", golden" : "");
            if (found->Layout) {
                EXPECT_EQ(found->Layout.get(), &label->TextInfo()) << label->Name() << (isGoldenLeague ? ", golden" : "");
                laidOut.push_back(label->Name());
            }
        }
        EXPECT_THAT(laidOut,
                    testing::UnorderedElementsAre("position", isGoldenLeague ? "name_golden" : "name_standard", "label"));
        row->Dispose();
        Step();
    }
}

TEST_F(LeaderboardRow, ARefreshedListShowsWhatItsPlayersHaveNowInItsRowsWordsAndFigures) {
    // Each player's texts are worked out once, as a row is first made, bound or prepared for them.
    const auto list = CreateList();
    const auto players = PlayersDownFromAnUnshapeableTop();
    list->Bind(players, false);
    Step(30);

    for (LeaderboardEntryModel& player : players->Entries) {
        player.Points = 1234;
    }
    players->UserEntry.Points = 1234;
    list->Refresh();
    std::vector<const Label*> shown;
    AddShownLabels(list->Owner(), shown);
    std::vector<std::string> points;
    for (const Label* label : shown) {
        if (label->Name() == "label") {
            points.push_back(label->Text());
        }
    }
    EXPECT_THAT(points, testing::AllOf(testing::SizeIs(testing::Gt(2)), testing::Each("1,234")));
    list->Dispose();
    Step();
}

TEST_F(LeaderboardRow, AListStillNearItsBottomReadiesThePlayersAboveItUpToTheTopWithinASecondAndAHalf) {
    const auto content = CreateList();
    content->Bind(PlayersDownFromAnUnshapeableTop(), false);
    const std::size_t reportsBefore = Engine::ContentReport::MissingReports();
    // The player may scroll it to the top soon after it has come to rest.
    Step(90);
    EXPECT_GT(Engine::ContentReport::MissingReports(), reportsBefore);

    // Their picture was loaded, and is held by the list until it ends, rather than loaded by the row that scrolls to them.
    const Ref<QdTexture> picture = Catalogues::TextureLibrary().Avatar(AvatarId::Tennis);
    content->Dispose();
    Step();
    EXPECT_TRUE(picture->IsDisposed());
}

TEST_F(LeaderboardRow, AListReadiesThePlayersAboveItUpToTheTopAsItsOpeningScrollBringsItDownToThePlayer) {
    // The scroll moves the list in every frame and takes no touch, so the list is never still meanwhile; yet it binds only the
    // few rows between where it starts and ends.
    EXPECT_TRUE(ReadiesTheTopPlayerAsItsOpeningScrollRuns(CreateList()));
}

TEST_F(LeaderboardRow, AListWhoseOtherListWentBeforeBuildingItsRowsReadiesItsPlayersAsItsOpeningScrollRuns) {
    // Its opening scroll waits for the other list to build its rows; one that went in the frame that it waited for them to come
    // in sight builds none.
    const auto gone = CreateList();
    const auto content = CreateList();
    content->SetOtherList(gone);
    gone->Bind(PlayersDownFromAnUnshapeableTop(), true);
    gone->Dispose();
    EXPECT_TRUE(ReadiesTheTopPlayerAsItsOpeningScrollRuns(content));
    EXPECT_EQ(RowsOf(gone->Owner()), 0);
}

TEST_F(LeaderboardRow, AListOutOfSightBuildsItsRowsOneAFrameOnceTheListInSightHasBuiltAllOfItsOwn) {
    const auto inSight = CreateList();
    const auto outOfSight = CreateList();
    inSight->SetOtherList(outOfSight);
    outOfSight->SetOtherList(inSight);
    outOfSight->Disable();
    const auto players = PlayersDownFromAnUnshapeableTop();
    outOfSight->Bind(players, false);
    inSight->Bind(players, false);
    ASSERT_EQ(RowsOf(outOfSight->Owner()), 0);

    // A frame that built a row of each would cost as much as two.
    int shown = RowsOf(inSight->Owner());
    int hidden = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const int shownNow = RowsOf(inSight->Owner());
        const int hiddenNow = RowsOf(outOfSight->Owner());
        EXPECT_LE(shownNow - shown + hiddenNow - hidden, 1) << "frame " << frame;
        shown = shownNow;
        hidden = hiddenNow;
    }
    EXPECT_EQ(hidden, shown) << "both lists have all their rows";
    inSight->Dispose();
    outOfSight->Dispose();
    Step();
}

TEST_F(LeaderboardRow, AListBoundUnderTheCoverBuildsTheRowsInSightInTheNextFrameRatherThanInTheOneThatMakesTheScreenReady) {
    const auto bound = [this](bool underCover) {
        const auto list = CreateList();
        list->Bind(PlayersDownFromAnUnshapeableTop(), underCover);
        const int inBindingFrame = RowsOf(list->Owner());
        Step();
        const int inNextFrame = RowsOf(list->Owner());
        list->Dispose();
        Step();
        return std::pair{inBindingFrame, inNextFrame};
    };

    const auto [openBinding, openNext] = bound(false);
    const auto [coveredBinding, coveredNext] = bound(true);
    ASSERT_GT(openBinding, 1);
    EXPECT_EQ(coveredBinding, 0);
    EXPECT_EQ(coveredNext, openBinding) << "the same rows, a frame later, and no more";
    EXPECT_EQ(openNext, openBinding + 1);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
