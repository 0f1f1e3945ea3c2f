/*
 * Checks the home screen from the outside: the builders that make its models, the hub as a whole,
 * and its panels one by one on a gallery view. Most checks run a script command that looks for a
 * text or taps a control, and a successful tap on the hub also shows that nothing still blocks
 * touches. Timers are tested by moving the game's clock on and then running a few frames, so the
 * labels can catch up. Sizes and positions are read straight from the controls.
 */
#include "Domain.Static/Generated/Tables.h"
#include "Domain/Profile/UserProfile.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Trays/SeasonPassTray.h"
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/CharacterSpotlight.h"
#include "Presentation/Screens/Home/CoachsChallenges.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Home/HomeScreenAnnouncements.h"
#include "Presentation/Screens/Home/PlayButton.h"
#include "Presentation/Screens/Home/SkinEventPanel.h"
#include "Presentation/Screens/Home/SkinRewarder.h"
#include "Presentation/Screens/Home/StarLeaguePanel.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::Home;
using testing::ElementsAre;

// Counts from the same clock that the tests push forward, so an end time made here comes nearer
// with each Advance.
DateTime In(TimeSpan span) {
    return UtcClock::Now() + span;
}

class HomeTest : public testing::Test {
protected:
    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

// With no target, progress jumps from 0 straight to 1 at the first point, and past the target it
// stays at 1: 7 of 5 gives 1, not 1.4.
TEST(ProgressFraction, AMeterWithoutATargetIsEmptyUntilThereIsProgress) {
    EXPECT_EQ(ProgressFraction(0, 0), 0);
    EXPECT_EQ(ProgressFraction(1, 0), 1);
    EXPECT_EQ(ProgressFraction(7, 5), 1);
    EXPECT_EQ(ProgressFraction(1, 4), 0.25f);
}

TEST(HomeStart, OnADevicesFirstStartTheLeagueIsAskedForOnceTheGuestIsSignedIn) {
    // A restart while the guest is still being made asks a second time.
    for (const std::string beforeHome : {"", "wait 0.05; restart; "}) {
        // A new game for each round, so the second does not start with a guest who is already
        // signed in.
        HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json"});
        EXPECT_TRUE(Runs(game, beforeHome + "await HomeScreen; see Live!; clean")) << beforeHome;
    }
}

TEST_F(HomeTest, DailyChallengesAreListedBySlotUnlessOneIsMissing) {
    const auto listed = [&](const std::vector<int>& slots) {
        const auto challenges =
            ToArrayOf(slots, [](int slot) { return ActiveChallenge{.Id = "play_match", .Slot = slot, .Target = slot}; });
        return ToArrayOf(stage.Construct<ChallengePanelModelBuilder>()->Build_Daily(challenges),
                         [](const ChallengePanelModel& model) { return model.Target; });
    };

    // The sixth slot is listed ahead of the fourth and fifth. Given seven, the list is the first
    // five slots in order.
    EXPECT_THAT(listed({6, 5, 4, 3, 2, 1}), ElementsAre(1, 2, 3, 6, 4, 5));
    EXPECT_THAT(listed({7, 6, 5, 4, 3, 2, 1}), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(Runs(game, "clean"));

    // With slots missing, the challenges keep the order they came in. This has to come last,
    // because it leaves something behind that makes "clean" fail from then on.
    EXPECT_THAT(listed({4, 1, 3, 2}), ElementsAre(4, 1, 3, 2));
    EXPECT_FALSE(Runs(game, "clean"));
}

TEST_F(HomeTest, TheHubStartsFromBeforeTheMatchOnlyWhenTokensWereEarned) {
    stage.LoadProfile("onboarded");
    // Each pair holds the value before the match and then the value after it. Here the count stays
    // at 30, so no tokens were earned although the other two changed.
    TokensModel tokens{.DoublersAvailable = {77, 57}, .TokensAvailable = {20, 0}, .TokensCount = {30, 30}};
    const auto builder = stage.Construct<HomeModelBuilder>();

    EXPECT_FALSE(builder->AddOpeningTask_TokensEarned(tokens).Build().TokensEarnedOpeningTask);

    tokens.TokensCount.NewValue = 70;
    builder->AddOpeningTask_TokensEarned(tokens).Build();
    // Built a second time without adding the task again: the builder has to keep it from one Build
    // to the next.
    const HomeModel second = builder->Build();

    // The hub opens with the old values, 20 tokens and 77 doublers, so that the opening task can
    // lead to the new ones.
    EXPECT_EQ(std::get<PlayButtonModel::TokensAvailable>(second.PlayButton.StateModel).TokenAvailable, 20);
    EXPECT_EQ(second.TokenDoubler.DoublerCount, 77);
    // The match used up the last available tokens, 20 to 0, so the task must also carry a model
    // for the button it ends with.
    EXPECT_TRUE(second.TokensEarnedOpeningTask.value().PlayButtonUnavailableModel);
}

TEST_F(HomeTest, TheHubTakesTouchesAfterDoublersFlewFromAHiddenPanel) {
    stage.LoadProfile("onboarded");
    const TokensModel tokens{.DoublersAvailable = {5, 0}, .DoublersUsed = 5, .TokensAvailable = {20, 10}, .TokensCount = {0, 15}};
    HomeModel model = stage.Construct<HomeModelBuilder>()->AddOpeningTask_TokensEarned(tokens).Build();
    // Set after the build, so the opening task still has doublers to fly while the panel they come
    // from is hidden.
    model.DisplayTokenDoublerPanel = false;
    stage.Open(model);

    // An opening animation that never finished would keep the hub from taking this tap.
    EXPECT_TRUE(Runs(game, "tap TandleIcon"));
}

TEST_F(HomeTest, AHighlightLeavesOneThingToTap) {
    stage.LoadProfile("onboarded");
    HomeModel model = stage.BuildModel<HomeModelBuilder>();
    model.HighlightTandleButton = true;
    stage.Open(model);

    EXPECT_FALSE(Runs(game, "tap PlayButton"));
    EXPECT_TRUE(Runs(game, "tap TandleIcon"));
}

TEST_F(HomeTest, AnAdvertThatIsCancelledOrFailsPaysNothingAndFreesTheHub) {
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<HomeModelBuilder>());
    // Noted before either advert and compared after both, so a payment in one of the two runs
    // would show.
    const SoftCcy coins = stage.Profile()->Wallet().Soft();

    EXPECT_TRUE(Runs(game, "set standin.ads=cancel; tap FreeCoinsButton; wait 4; await HomeScreen"));

    // A failed advert needs one tap more than a cancelled one, on btnOne, before the hub is back.
    EXPECT_TRUE(Runs(game, "set standin.ads=fail; tap FreeCoinsButton; wait 4; tap btnOne; await HomeScreen; tap TandleIcon"));
    EXPECT_EQ(stage.Profile()->Wallet().Soft(), coins);
}

TEST_F(HomeTest, AFailingAnnouncementEndsTheQueueAndFreesTheHub) {
    // Stands in for an announcement: it counts how often it was run and hands back an outcome
    // fixed beforehand, which is success unless a test sets another.
    struct Scripted final : IHomeScreenAnnouncement {
        std::optional<Engine::Color> WipeColor() const override { return {}; }
        IPromise<> Execute(HomePresenter&) override {
            ++Shown;
            return Outcome;
        }

        IPromise<> Outcome = Promise<>::Resolved();
        int Shown = 0;
    };

    const auto fine = Make<Scripted>();
    const auto failing = Make<Scripted>();
    failing->Outcome = Promise<>::Rejected(std::make_exception_ptr(QdException("No popup.")));

    stage.LoadProfile("onboarded");
    HomeModel model = stage.BuildModel<HomeModelBuilder>();
    // The same object stands first and last, so its count tells whether the queue went on after
    // the failure: 1 if it ended, 2 if not.
    model.Announcements = {fine, failing, fine};
    stage.Open(model);

    // Comes before the count is checked, since this is what gives the queue frames to run in.
    EXPECT_TRUE(Runs(game, "tap TandleIcon"));
    EXPECT_EQ(fine->Shown, 1);
}

// Adds a gallery view and the arguments that most home controls share. Controls made from them all
// land in that one view, so a test that makes several of a kind disposes of each or takes care of
// the order.
class HomeControlsTest : public HomeTest {
protected:
    Ref<TokenDoublerPanel> CreateDoublerPanel(const TokenDoublerModel& model) {
        return TokenDoublerPanel::Create(
            {.Control = args.Control, .Material = args.Material, .Sprites = &Atlases::Home::Instance}, model);
    }

    // Must stay above the arguments, which use it as the parent and as the owner of the material.
    Ref<View> view = stage.Gallery();
    HomeControl::CreateArgs args{
        .Control = {.Parent = view},
        .Material = QdMaterial::Create(view, ShaderStore::AlphaSelfIllum(), Catalogues::TextureLibrary().Home())};
    CoachsChallengesModel challenges{.NotificationCount = [] { return 8; }, .ShowMoreButton = [] { return true; }};
};

TEST_F(HomeControlsTest, EveryChallengeHasTitlesThatFit) {
    std::vector<std::string> ids{"watch_reward_ads"};
    for (const auto& challenge : ChallengeData_Daily::All()) {
        ids.emplace_back(challenge.Id);
    }

    const auto builder = stage.Construct<ChallengePanelModelBuilder>();
    for (const std::string& id : ids) {
        // Each title is tried in two forms, open with a target of 1 and locked with a target of
        // 120, so both a short and a longer number have to fit.
        challenges.Challenges = {
            builder->Build({.Id = id, .Target = 1, .RequiredCharId = CharacterId::Sherman}),
            builder->Build({.Id = id, .IsLocked = true, .Target = 120, .RequiredCharId = CharacterId::Sherman})};
        const auto panel = CoachsChallenges::Create(args, challenges);

        EXPECT_TRUE(Runs(game, "wait 0.05; clean")) << id;
        // Makes room for the next challenge, so that a complaint is about the one named in the
        // message.
        panel->Dispose();
    }
}

TEST_F(HomeControlsTest, TheChallengeTimerCountsAllHoursThenMinutesThenWarns) {
    // More than a day, to show that hours are not turned into days: the label has to read 25h 05m.
    challenges.RefreshTime = In(TimeSpan(25, 5, 30));
    CoachsChallenges::Create(args, challenges);
    EXPECT_TRUE(Runs(game, "see 25h 05m"));

    // Leaves 30 minutes and 30 seconds, so the label has changed to minutes only.
    game.Clock().Advance(TimeSpan(24, 35, 0));
    EXPECT_TRUE(Runs(game, "wait 0.1; see in 30"));

    // Another 31 seconds leave 29:59, just under half an hour, where the warning takes over.
    game.Clock().Advance(TimeSpan(0, 0, 31));
    EXPECT_TRUE(Runs(game, "wait 0.1; see Last chance!"));
}

TEST_F(HomeControlsTest, TheChallengeBadgeComesBackWithTheCountItHadBefore) {
    const auto panel = CoachsChallenges::Create(args, challenges);

    panel->UpdateNotificationCount(0);
    EXPECT_FALSE(Runs(game, "see 8"));

    // The same number as at the start: a badge that compared it only with its last visible text
    // would see no change and stay hidden.
    panel->UpdateNotificationCount(8);
    EXPECT_TRUE(Runs(game, "see 8"));
}

TEST_F(HomeControlsTest, OnlyACompletedSkinEventTurnsIntoAnOffer) {
    // The unfinished event, 3 of 20, goes first. Both panels stay in the view, so the offer of the
    // finished one would otherwise be found here.
    SkinEventPanel::Create(args, {{{3, 20}, {}}, SkinEventId::Winter})->UpdateToOfferState();
    EXPECT_FALSE(Runs(game, "see On sale!"));

    SkinEventPanel::Create(args, {{{20, 20}, {}}, SkinEventId::Winter, true})->UpdateToOfferState();
    EXPECT_TRUE(Runs(game, "see On sale!"));
}

TEST_F(HomeControlsTest, TheStarLeagueTimerFollowsANewEndAndGoesOnceTheLeagueIsBeingCounted) {
    using enum StarLeagueCompetitionUserState;
    const auto seeDays = [](int days) { return "wait 0.1; see " + Control::Texts().FormatTime_Days(days).ToString(); };
    // 73 hours are three days and one hour, and 145 below are six days and one hour. The spare
    // hour keeps the number of days from dropping while the frames run.
    const auto panel = StarLeaguePanel::Create(args, {In(TimeSpan(73, 0, 0)), Live});
    EXPECT_TRUE(Runs(game, seeDays(3)));

    panel->Bind({In(TimeSpan(145, 0, 0)), Live});
    EXPECT_TRUE(Runs(game, seeDays(6)));
    EXPECT_FALSE(Runs(game, seeDays(3)));

    // No end time is given in this state, so the panel must show the results text in place of a
    // countdown.
    panel->Bind({{}, ResultsPending});
    EXPECT_TRUE(Runs(game, "wait 0.1; see Results"));
    EXPECT_FALSE(Runs(game, seeDays(6)));
}

TEST_F(HomeControlsTest, ASkinRewardReturnsTheSpotlightToItsPlace) {
    const auto spotlight = CharacterSpotlight::Create({.Control = args.Control, .Material = args.Material, .MaxHeight = 250},
                                                      {.CharacterId = CharacterId::Marva, .SkinId = SkinId::Default});
    const IPromise<> reward =
        SkinRewarder::Create({.Parent = view, .Material = args.Material, .SkinId = SkinId::Party, .Spotlight = spotlight})
            ->Animate();

    // Stops as soon as the promise is fulfilled, so the parent is checked right at the end of the
    // animation and not some time later.
    EXPECT_TRUE(game.RunUntil([&] { return reward.IsFulfilled(); }, 4));
    EXPECT_EQ(spotlight->Parent().As<View>(), view);
    EXPECT_TRUE(Runs(game, "clean"));
}

TEST_F(HomeControlsTest, EachFigureStandsInItsOwnPlaceAtNineTenthsOfItsSizeUnlessThatIsTooTall) {
    struct Case {
        CharacterId Character;
        SkinId Skin;
        Engine::Vector2 Offset;
    };
    // The offset depends on the skin as well as the character: Kosmo stands at -13.5 in one and at
    // 11 in another.
    const std::vector<Case> cases{
        {CharacterId::Jatt, SkinId::Default, {-1, 23}},          {CharacterId::Rune, SkinId::Winter, {11, 21}},
        {CharacterId::Romy, SkinId::Default, {-11, 21}},         {CharacterId::Cho, SkinId::Tennis, {2, 28}},
        {CharacterId::Kosmo, SkinId::Anniversary, {-13.5f, 28}}, {CharacterId::Kosmo, SkinId::School, {11, 28}},
        {CharacterId::Marva, SkinId::Party, {11, 28}},           {CharacterId::Coach, SkinId::Default, {11, 28}},
    };
    // The figures are 240 by 291 units: 216 by 261.9 at nine tenths.
    for (const float maxHeight : {300.0f, 200.0f}) {
        const auto spotlight =
            CharacterSpotlight::Create({.Control = args.Control, .Material = args.Material, .MaxHeight = maxHeight},
                                       {.CharacterId = CharacterId::Brody, .SkinId = SkinId::Default});
        // Fetched once and kept through all the cases, so updating the character has to change
        // this image in place and not replace it.
        const auto figure = VisibleControlsNamed("character").at(0).Object->GetComponent<Image>();
        for (const auto& [character, skin, offset] : cases) {
            spotlight->UpdateCharacter(character, skin, CharacterType::AllRounder);
            const auto tag = testing::Message() << boost::describe::enum_to_string(character, "") << " at most " << maxHeight;
            EXPECT_EQ(figure->AnchoredPos(), offset) << tag;
            EXPECT_FLOAT_EQ(figure->SizeDeltaY(), std::min(maxHeight, 261.9f)) << tag;
            // The width follows the height to keep the proportions. With at most 300 the figure is
            // 216 by 261.9; with at most 200 it is 200 high and 200 * 240 / 291, about 165, wide.
            EXPECT_FLOAT_EQ(figure->SizeDeltaX(), maxHeight < 261.9f ? maxHeight * 240 / 291 : 216) << tag;
        }
        spotlight->Dispose();
        // Lets a frame pass after the disposal, so the next lookup by name finds the new
        // spotlight's figure first.
        game.Step();
    }
}

TEST(HomeSpotlight, TheNameStandsAtTheFiguresFeetWithThePlayStyleFurtherBelowItInJapaneseAndKorean) {
    for (const auto& [locale, typeY] :
         std::vector<std::pair<std::string, float>>{{"en-US", -6}, {"de-DE", -6}, {"ja-JP", -12.5f}, {"ko-KR", -12.5f}}) {
        // The locale is chosen when a game is made, so each one needs its own game and stage.
        HeadlessGame game({.Locale = locale});
        Stage stage{game};
        const Ref<View> view = stage.Gallery();
        CharacterSpotlight::Create(
            {.Control = {.Parent = view, .Name = "spotlight"},
             .Material = QdMaterial::Create(view, ShaderStore::AlphaSelfIllum(), Catalogues::TextureLibrary().Home()),
             .MaxHeight = 250},
            {.CharacterId = CharacterId::Marva, .SkinId = SkinId::Default});
        const auto at = [](std::string_view path) { return VisibleControlsNamed(path).at(0).Object->GetComponent<Label>(); };
        EXPECT_EQ(at("spotlight/name")->AnchoredPos(), Engine::Vector2(-104, 14)) << locale;
        // The name keeps its place in all four languages; only the play style below it moves, from
        // -6 to -12.5.
        EXPECT_EQ(at("spotlight/name/type")->AnchoredPos(), Engine::Vector2(-4, typeY)) << locale;
    }
}

TEST_F(HomeControlsTest, TheSeasonPassArrowGrowsFromSeventyTwoToItsFullLengthWithItsCountInside) {
    struct Case {
        int Progress;
        int Max;
        float Arrow;
        float Label;
    };
    // The arrow grows from 72 to 173, and halfway, at 122.5, it is 122 wide. The count's label is
    // 40 narrower at each step: 32, 82 and 133.
    for (const auto& [progress, max, arrow, label] :
         std::vector<Case>{{0, 100, 72, 32}, {50, 100, 122, 82}, {100, 100, 173, 133}}) {
        const auto tray =
            SeasonPassTray::Create({.Control = args.Control, .Material = args.Material, .Sprites = &Atlases::Home::Instance},
                                   {.Max = max, .Progress = progress, .Tier = 3});
        EXPECT_FLOAT_EQ(VisibleControlsNamed("arrowInProgress").at(0).Object->GetComponent<Image3Patch>()->Width(), arrow)
            << progress;
        EXPECT_FLOAT_EQ(VisibleControlsNamed("progress").at(0).Object->GetComponent<Label>()->Width(), label) << progress;
        tray->Dispose();
        game.Step();
    }

    // Full progress alone still shows the arrow in progress, as the last case above does. It takes
    // the status as well to bring up the finished arrow, which is 181 wide.
    SeasonPassTray::Create({.Control = args.Control, .Material = args.Material, .Sprites = &Atlases::Home::Instance},
                           {.Max = 100, .Progress = 100, .RewardStatus = SeasonPassTrayModel::Status::ReadyToCollect, .Tier = 3});
    EXPECT_FLOAT_EQ(VisibleControlsNamed("arrowComplete").at(0).Object->GetComponent<Image3Patch>()->Width(), 181);
}

TEST_F(HomeControlsTest, ThePlayButtonCountsDownToItsRefill) {
    PlayButton::Create(args, {PlayButtonModel::TokensUnavailable{{150, 150}, 150, In(TimeSpan(0, 1, 1))}});
    // After 3.5 of the 61 seconds about 57 are left, so "in 5" matches the tens digit and does not
    // depend on the exact frame.
    EXPECT_TRUE(Runs(game, "see +150; wait 3.5; see in 5"));

    // Carries the clock past the refill time, and the count out of 150 must be back in place of
    // the countdown.
    game.Clock().Advance(TimeSpan(0, 1, 0));
    EXPECT_TRUE(Runs(game, "wait 0.1; see /150"));
}

TEST_F(HomeControlsTest, DoublersBoughtDuringAPassShowBrieflyAndAgainWhenItEnds) {
    // The pass has five seconds left, enough for the count to show, give way to the timer and
    // return within the test.
    const auto panel = CreateDoublerPanel({.PassEndTime = In(TimeSpan(0, 0, 5))});

    panel->TopupCount(70);
    panel->UpdateValue(70);
    EXPECT_TRUE(Runs(game, "wait 0.5; see 70"));

    panel->TopupCountComplete();
    // About 3.5 seconds of the pass remain, so the timer is back and the count must be gone.
    EXPECT_TRUE(Runs(game, "wait 1; see 00:0"));
    EXPECT_FALSE(Runs(game, "see 70"));

    // By now 6.5 seconds have run and the pass is over, so the bought doublers show again.
    EXPECT_TRUE(Runs(game, "wait 5; see 70"));
}

TEST_F(HomeControlsTest, TheLastDoublersGiveWayToTheOfferAndThatToAPass) {
    const auto panel = CreateDoublerPanel({.DoublerCount = 12, .IsRewardAdAvailable = true});

    // Brings the count down to 0, and as a reward advert is available, the offer takes its place.
    panel->UseDoublers(0.7f, 0);
    EXPECT_TRUE(Runs(game, "wait 1.5; see Get free"));

    // Both calls come before another frame runs, so the pass has to replace the offer without the
    // count showing up in between for good.
    panel->TopupCountdown();
    panel->AnimatePassUpdate(TimeSpan(0, 30, 0));
    // Seen first at the full half hour and two seconds later below it, so the timer is really
    // running and not just showing its starting value.
    EXPECT_TRUE(Runs(game, "wait 1.3; see 30:00; wait 2; see 29:5"));
    EXPECT_FALSE(Runs(game, "see Get free"));
}

TEST_F(HomeControlsTest, APassThatEndedDuringTheMatchStaysUntilTheTokensAreCounted) {
    // The pass is marked active but has no end time, so the timer stands at 00:00 and must stay
    // there for two seconds without giving way to the count.
    const auto panel = CreateDoublerPanel({.DoublerCount = 12, .TokenDoublerPassActive = true});
    EXPECT_TRUE(Runs(game, "wait 2; see 00:00"));

    // This call, and not the timer running out, is what lets the 12 doublers come back.
    panel->RewardComplete();
    EXPECT_TRUE(Runs(game, "wait 1.5; see 12"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
