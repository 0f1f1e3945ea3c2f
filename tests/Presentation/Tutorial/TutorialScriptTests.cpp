/*
 * Plays the whole tutorial match without a screen, once for each seed, and checks what the coach
 * was told to show and how the points fell. The fixture steps the match, runs pending main-thread
 * work and ticks the view in turn, while the fake coach records calls and finishes its speeches at
 * once. Serves happen by themselves in that loop; returns are made only where the script pauses
 * the simulation, so the test reads as a list of shots for successive pauses.
 */
#include "Game/Support/HeadlessMatch.h"
#include "Presentation/Tutorial/Script/TutorialMatchController.h"
#include "Quandrel.Core/Support/MainLoop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using Game::ShotMode;
using testing::ElementsAre;

/// A coach whose speeches are tapped away at once.
class QuietTutorialView final : public ITutorialView {
public:
    std::vector<int> Intros;
    std::vector<int> Reminders;
    std::vector<std::vector<QdVector3>> Flights;
    std::vector<std::size_t> LengthsWhenShown; ///< What the view had last been told of each path's length.

    Task<> CoachSays_StageIntro(int stage, Action onStartTossing) override {
        Intros.push_back(stage);
        // Called inside the speech itself, so the script never has to wait for a tap.
        onStartTossing();
        return Task<>::CompletedTask();
    }

    Task<> BallFlight_Show(std::vector<QdVector3> positions) override {
        Flights.push_back(positions);
        // Takes the length and resets it to 0, so a path shown without a fresh BallFlight_Lengthen
        // records 0 instead of the previous path's number.
        LengthsWhenShown.push_back(std::exchange(length, 0));
        return Task<>::CompletedTask();
    }

    void BallFlight_Lengthen(std::size_t newLength) override { length = newLength; }

    void CoachReminder_Stage(int stage) override { Reminders.push_back(stage); }

    Task<> CoachSays_Stage3_Guidance() override { return Task<>::CompletedTask(); }
    Task<> CoachSays_StageOutro(int) override { return Task<>::CompletedTask(); }
    void Welcome() override {}
    void DontHoldUmpireMessage() override {}
    void AnimateInArrow_Attack() override {}
    void AnimateInArrow_Backspin() override {}
    void Player1HitBall() override {}
    void BallFlight_Hide() override {}
    void EnableHumanInput() override {}
    void DisableHumanInput() override {}
    void HideButtons() override {}

private:
    std::size_t length = 0;
};

/// The tutorial without a screen. The parameter is the seed.
class TutorialScript : public testing::TestWithParam<int> {
protected:
    TutorialScript() {
        // Seeded before the match is created, so that its random draws follow the parameter from
        // the start.
        QdRandom::Seed(GetParam());
        const Game::MatchSetup setup{.Player1 = Game::RosterPlayer(1, 0, 1, Game::HumanPlayer{}),
                                     .Player2 = Game::RosterPlayer(2, 1, 1, Game::BotPlayer{}),
                                     .FirstTo = 5};
        match = TutorialMatchController::Create(
            view, {.Setup = setup,
                   .Views = {.Match = view, .Player1 = buttons, .Player2 = Make<Game::QuietPlayerView<>>()},
                   .TutorialView = coach,
                   .Analytics = Make<RecordingAnalytics>(),
                   .OnMatchCompleted = [this] { ++completions; }});
        match->Start().SurfaceErrors();
    }

    ~TutorialScript() override { view->Dispose(); }

    /// Serves whenever it can, and returns nothing.
    bool RunUntil(const std::function<bool()>& condition, int steps = 10'000) {
        for (; steps > 0 && !condition(); --steps) {
            // Only serves are tapped here, so a ball frozen for the player's return is left alone.
            if (buttons->CanHit && match->P1Controller().IsServing()) {
                buttons->Tap(ShotMode::Attack, view->BallPos);
            }
            // One simulation step, then the work waiting for the main thread, then the view; the
            // condition is looked at only after all three.
            match->FixedUpdate(Game::Consts::SimDt);
            MainThread::RunPending();
            view->Frame();
        }
        return condition();
    }

    void ReturnAtNextPause(ShotMode mode) {
        ASSERT_TRUE(RunUntil([&] { return match->IsSimulationPaused(); }));

        const QdVector3 pausedAt = view->BallPos;
        // RunUntil has to come back false: 300 further steps pass without the ball leaving its
        // place, which shows that the pause does not end on its own.
        EXPECT_FALSE(RunUntil([&] { return view->BallPos != pausedAt; }, 300)) << "The ball has to wait for the player.";
        ASSERT_TRUE(buttons->CanHit);
        buttons->Tap(mode, pausedAt);
    }

    int PointsOf(std::string_view player) const {
        return std::ranges::count_if(view->Calls,
                                     [&](std::string_view call) { return call.starts_with(std::string(player) + "Won"); });
    }

    // Declared first and so destroyed last, after the match and the views.
    Testing::MainLoop loop;
    const Ref<Game::QuietMatchView> view = Make<Game::QuietMatchView>();
    const Ref<Game::QuietHumanView> buttons = Make<Game::QuietHumanView>();
    const Ref<QuietTutorialView> coach = Make<QuietTutorialView>();
    Ref<TutorialMatchController> match;
    int completions = 0;
};

TEST_P(TutorialScript, APupilWhoOnlyHitsAFrozenBallStillWins) {
    ReturnAtNextPause(ShotMode::Backspin);

    // The lob comes back until it is smashed.
    ReturnAtNextPause(ShotMode::Backspin);
    ReturnAtNextPause(ShotMode::Backspin);
    ReturnAtNextPause(ShotMode::Attack);
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));

    EXPECT_THAT(coach->Intros, ElementsAre(1, 2, 3, 4, 5));
    // The last three entries match the three returns of the lob: two backspins that bring it back
    // and the attack that ends it.
    EXPECT_THAT(coach->Reminders, ElementsAre(1, 2, 3, 4, 4, 4));
    ASSERT_EQ(coach->LengthsWhenShown.size(), coach->Flights.size());
    for (std::size_t i = 0; i < coach->Flights.size(); ++i) {
        const std::vector<QdVector3>& flight = coach->Flights[i];
        // Sorted by falling z, with equal neighbours allowed: a path that also held a shot the
        // other way would rise in z somewhere and fail.
        EXPECT_TRUE(std::ranges::is_sorted(flight, std::greater(), &QdVector3::z)) << "Each path is the coach's last shot alone.";
        EXPECT_EQ(coach->LengthsWhenShown[i], flight.size()) << "The view knew each path's length before showing it.";
    }

    // The coach takes three free points, then serves into the net.
    EXPECT_EQ(PointsOf("Player1"), 5);
    EXPECT_EQ(PointsOf("Player2"), 3);
    EXPECT_EQ(completions, 1);
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialScript, testing::Range(1, 9));

} // namespace

} // namespace Quandrel::Games::Vtx
