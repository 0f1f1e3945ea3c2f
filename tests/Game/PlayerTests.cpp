/*
 * Checks the parts that act for a player during a match: boost, health, position, the serve toss,
 * the bot's serves and returns, and the coach's reminders. Each part is driven directly with
 * prepared shots and step counts, with no match around it. Events are collected through
 * subscriptions tied to the fixture's scope, and anything to be remembered goes to a store in
 * memory. Bot configurations are narrowed until one outcome is left or nearly certain.
 */
#include "Game/Config/ServingConfig.h"
#include "Game/Controllers/BoostTracker.h"
#include "Game/Controllers/Bot/BotReturnShotStrategy.h"
#include "Game/Controllers/Bot/BotServeShotStrategy.h"
#include "Game/Controllers/ExhaustionMonitor.h"
#include "Game/Controllers/HealthTracker.h"
#include "Game/Controllers/Human/P1ReminderController.h"
#include "Game/Controllers/PlayerPositioner.h"
#include "Game/Controllers/ServeBallTosser.h"
#include "Game/Support/QuietViews.h"
#include "Game/Support/Shots.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerTest : public testing::Test {
protected:
    // The fixture is built anew for each test, so every test starts from the same random sequence,
    // whichever tests ran before it.
    PlayerTest() { QdRandom::Seed(1); }

    // Makes a bot with the same plain character as its opponent. The default rating of 0.5 lies
    // midway between the two ends of a configured pair, which the reaction test relies on.
    BotReturnShotStrategy Returner(const BotsReturningConfig& config, float rating = 0.5f) {
        BotReturnShotStrategy strategy(rating, CharacterWith(), config, BotReturnShotOverrides(stores->Create("bot")));
        strategy.SetOpponentReturnShotCapabilities(CharacterWith());
        return strategy;
    }

    LocalScope scope;
    Ref<IScopedLocalNameValueStoreFactory> stores = Make<ScopedLocalNameValueStoreFactory>(Make<Testing::MemoryLocalStore>());
};

TEST_F(PlayerTest, OnlyPerfectCleanHitsChargeTheBoost) {
    const auto boost = Make<BoostTracker>(scope, 2);
    int earned = 0;
    boost->BoostEarned().Add(scope, [&] { ++earned; });

    // Of these three hits only the first counts: the second is not perfect, and the third is
    // perfect but goes into the net. One of two gives 0.5. The next two hits would make three, but
    // the value stops at 2 and the event is raised once.
    boost->BallHit(Played(ShotType::Drive));
    boost->BallHit(Played(ShotType::Drive, false));
    boost->BallHit(Played(ShotType::Drive, true, false, {Outcome::Net, Reason::AttackedBackspin}));
    EXPECT_EQ(boost->ValueNorm(), 0.5f);

    boost->BallHit(Played(ShotType::Drive));
    boost->BallHit(Played(ShotType::Drive));
    EXPECT_EQ(boost->Value(), 2);
    EXPECT_EQ(earned, 1);
}

TEST_F(PlayerTest, HealthMovesOnlyAfterExhaustion) {
    const auto health = Make<HealthTracker>(scope, CharacterWith(), HealthConfig());
    const auto exhaustion = Make<ExhaustionMonitor>(scope, 2);
    std::vector<HealthStatus> statuses;
    health->StatusChanged().Add(scope, [&](HealthStatus status) { statuses.push_back(status); });
    // The monitor knows nothing of health; this subscription is what links the two. Until the
    // second hit raises the event, 40 seconds of depletion leave health at its initial value, and
    // the same 40 seconds afterwards take it to 0.5.
    exhaustion->ExhaustionDetected().Add(scope, {health, &HealthTracker::EnterExhaustionMode});

    health->StartDepleting();
    exhaustion->BallHit();
    health->Update(40);
    EXPECT_EQ(health->Health(), Health());

    exhaustion->BallHit();
    health->Update(40);
    EXPECT_FLOAT_EQ(health->Health().Value, 0.5f);
    // Far more time than the remaining half needs, so health runs down to Critical before the
    // recovery brings it back to Warning.
    health->Update(400);
    health->StartRecovering();
    health->Update(30);
    EXPECT_THAT(statuses, ElementsAre(HealthStatus::Warning, HealthStatus::Low, HealthStatus::Critical, HealthStatus::Warning));
}

TEST_F(PlayerTest, APlayerWhoLobsWaitsAndThenRetreats) {
    PlayerPositioner far(TableSide::Far, 0);
    const auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            far.Update(Consts::SimDt);
        }
        return far.Transform();
    };
    far.PositionToServe();
    EXPECT_NEAR(run(1).RotationD, 200.04f, 0.01f);

    far.PositionToReceiveServe();
    far.PlayerHitBall_AnticipateReturn({.Type = ShotType::Lob, .IsSmashable = true});
    // The counts add up: the player still stands at 3 after 145 steps, and the following 500 carry
    // them back to 4.
    EXPECT_FLOAT_EQ(run(145).Position.z, 3);
    EXPECT_NEAR(run(500).Position.z, 4, 0.01f);
}

struct TossLog final : IServeTossSimulationCallbacks {
    // The toss is copied, so that the first one can still be compared after the second has begun.
    void Starting(const ServeTossSimulation& toss) override { Tosses.push_back(toss); }
    void Apexed() override {}
    void Stepped(const ServeTossSimulationStep&, float, float) override {}
    void Completed() override { IsCompleted = true; }

    std::vector<ServeTossSimulation> Tosses;
    bool IsCompleted = false;
};

TEST_F(PlayerTest, AnUnstruckBallIsTossedAgainAfterAPause) {
    TossLog log;
    ServeBallTosser tosser(log);
    tosser.Start(Consts::BallServePos, 0.5f, -3.5f);
    while (!log.IsCompleted) {
        tosser.FixedUpdate();
    }

    // Counts the updates between the end of the first toss and the start of the second. The apexes
    // must differ as well, so the second toss is not a replay of the first.
    int pause = 0;
    for (; log.Tosses.size() == 1; ++pause) {
        tosser.FixedUpdate();
    }
    EXPECT_EQ(pause, 35);
    EXPECT_NE(log.Tosses[0].Apex.Position.y, log.Tosses[1].Apex.Position.y);
}

TEST_F(PlayerTest, ABotServesIntoTheNetAtMostOnce) {
    // With 100 for a very late hit against 0.01 for a perfect one, the bot all but always chooses
    // to be late. The first serve is then struck less than 0.045 above the hand, while the ten
    // after it must stay between 0.025 and 0.32.
    const BotsServingConfig config{.Timings = {.Perfect = {0.01f, 0.01f}, .VeryLate = {100, 100}}};
    BotServeShotStrategy bot(QdLog::Null(), 0, CharacterWith(), ServingConfig().GetForRating(0).Timings, config);
    const auto toss = ServeTossSimulationSummariser::Calculate({Consts::BallServePos, {0, 1.87f, 0}, QdVector3{0, -3.5f, 0}});
    const auto servedAtHeight = [&] {
        // The bot has to be told to serve before each toss. The step number it answers with is an
        // index into the steps of that same toss.
        bot.ServeWhenReady(false);
        return toss.Steps.at(bot.BallTossed(toss).value().HitStepNumber).Position.y - Consts::BallServePos.y;
    };

    EXPECT_LT(servedAtHeight(), 0.045f);
    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(servedAtHeight(), testing::AllOf(testing::Gt(0.025f), testing::Lt(0.32f)));
    }
}

TEST_F(PlayerTest, ABotHitsAfterThinkingAndReacting) {
    const ServeShot serve = Serve(ShotMode::Attack);
    const int bounce = serve.TimingWindows->Legal.Start.StepNumber;
    // The maximum and minimum are equal, so chance has no say. Reaction lies midway between 25 and
    // 4, which is 14.5 and counts as 14 steps, and thinking ends 3 steps after the start of the
    // legal window. These are the 3 and the 14 added to the start of the perfect window below.
    auto bot = Returner({{.ReactionTimeMax = {25, 4},
                          .ReactionTimeMin = {25, 4},
                          .ThinkingTimeMax = {bounce + 3, bounce + 3},
                          .ThinkingTimeMin = {bounce + 3, bounce + 3}}});

    EXPECT_EQ(bot.OpponentHitBall(serve, 1, {}).HitStepNumber, serve.TimingWindows->Perfect->Start.StepNumber + 3 + 14);
}

TEST_F(PlayerTest, TheDiagnosticsNameTheWindowOfABotsHit) {
    const ShotTimingWindows windows = Serve(ShotMode::Attack).TimingWindows.value();
    const Testing::LogCapture log({.Tags = {"bot"}});

    BotReturnShotStrategy::LogDiagnostics(*QdLog::GetForTag("bot"), windows, windows.Perfect->Start.StepNumber);
    // Step 0 lies in none of the windows, so the name is left empty.
    BotReturnShotStrategy::LogDiagnostics(*QdLog::GetForTag("bot"), windows, 0);

    EXPECT_THAT(log.Messages(LogSeverity::Info),
                ElementsAre(testing::HasSubstr("window:Perfect  step:"), "Timing determined  window:  step:0"));
}

TEST_F(PlayerTest, TheFirstChopServeEverFoolsABot) {
    const BotsReturningConfig config{{.Reactions = {.ChopReactSecondServe = {1, 1}, .ChopServeReact = {1, 1}}}};
    const ServeShot chop =
        Serve(ShotMode::Backspin, ServeShotTiming::CreateForPerfect(false), CharacterWith({&Character::CanChopServe}));
    // A bot that has seen no chop serve yet answers with an attack.
    EXPECT_EQ(Returner(config).OpponentHitBall(chop, 1, {}).ShotMode, ShotMode::Attack);

    auto bot = Returner(config);
    // One bot is kept through all three points, because the attribute it uses depends on the
    // serves before: a new server brings back the first-serve attribute, and the same server's
    // next serve uses the second.
    const auto receive = [&](bool isNewServer) {
        bot.StartPoint(isNewServer);
        return bot.OpponentHitBall(chop, 1, {}).Meta.ShotModeAttributeName;
    };
    EXPECT_EQ(receive(true), "ChopServeReact");
    EXPECT_EQ(receive(false), "ChopReactSecondServe");
    EXPECT_EQ(receive(true), "ChopServeReact");
}

TEST_F(PlayerTest, TheCoachGivesEachLessonOnce) {
    const auto view = Make<QuietHumanView>();
    const auto playMatch = [&](HumanPlayer human) {
        view->Reminders.clear();
        // Each match gets a new coach, so only the shared store can carry the memory of lessons
        // already given.
        const auto coach = P1ReminderControllerFactory(stores).Create(
            {.Character = CharacterWith({&Character::CanChopServe}), .Kind = human}, view);
        coach->PrepareToServe();
        coach->HitTheBall(Played(ShotType::Drive, true, false, {Outcome::Net, Reason::AttackedBackspin}));
        coach->HitTheBall(Played(ShotType::ChopServe));
        return view->Reminders;
    };

    // Level 11 comes first to show that a player past the lessons does not use them up: the level
    // 10 match after it still gets both, and its repeat gets none.
    EXPECT_THAT(playMatch({.LevelNum = 11}), IsEmpty());
    EXPECT_THAT(playMatch({.LevelNum = 10}), ElementsAre("Reminder_ChopServeAvailable", "Reminder_DontAttackBackspin"));
    EXPECT_THAT(playMatch({.LevelNum = 10}), IsEmpty());
    EXPECT_THAT(playMatch({.LeagueGroup = LeagueGroup::Pros}), ElementsAre("Reminder_GuidanceRemoval"));
    EXPECT_THAT(playMatch({.LeagueGroup = LeagueGroup::Golden}), IsEmpty());
}

} // namespace

} // namespace Quandrel::Games::Vtx::Game
