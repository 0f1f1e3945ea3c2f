/*
 * Plays short scripted rallies through an Umpire and checks the points, servers and final result
 * it reports. InstantMatch sits on both sides: Play turns each known character of a script into
 * one call on the umpire, and the callbacks record what they are given and call straight back into
 * it. Nothing waits between points, so one script can run through a whole match. Serve time never
 * runs out by itself, only where a script says x.
 */
#include "Game/Rules/Umpire.h"
#include "Quandrel.Core/Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Game {

namespace {

class FakeServeTimer final : public IUmpireServeTimer {
public:
    bool IsRunning = false;

    void Start() override { IsRunning = true; }
    void Stop() override { IsRunning = false; }
};

/// A match that answers every callback at once, from inside the umpire's own call.
class InstantMatch final : public IUmpireCallbacks {
public:
    const Player P1{.Name = "A", .Number = 1};
    const Player P2{.Name = "B", .Number = 2};
    const Ref<FakeServeTimer> Timer = Make<FakeServeTimer>();
    std::vector<PointComplete> Points;
    std::vector<int> Servers;
    std::optional<MatchComplete> Result;

    // StartMatch belongs in the body, after every member exists, because the callbacks it leads to
    // write to the lists and use the umpire again.
    explicit InstantMatch(int firstTo) : umpire(*this, Timer, firstTo, P1, P2, P1) { umpire.StartMatch(); }

    /// t toss, a apex, 1 2 hits, h r bounces on the hitter's and receiver's half, n net, m missed table, o out of play,
    /// < > behind player 1 and 2, x time up.
    void Play(std::string_view script) {
        for (const char event : script) {
            switch (event) {
            case 't': umpire.BallTossed(); break;
            case 'a': umpire.BallApexed(); break;
            case '1': umpire.PlayerHitBall(P1); break;
            case '2': umpire.PlayerHitBall(P2); break;
            case 'h': umpire.BallHitHittersSideOfTable(); break;
            case 'r': umpire.BallHitReceiversSideOfTable(); break;
            case 'n': umpire.BallHitNet(); break;
            case 'm': umpire.BallMissedTable(); break;
            case 'o': umpire.BallOutOfPlay(); break;
            case '<': umpire.BallBehindPlayer1(); break;
            case '>': umpire.BallBehindPlayer2(); break;
            case 'x': umpire.ServeTimerExpired(); break;
            }
        }
    }

private:
    Task<> StartTheMatchAsync(Player, int) override {
        umpire.PlayersReady();
        co_return;
    }

    Task<> PrepareToStartPointAsync(Player server, bool) override {
        Servers.push_back(server.Number);
        umpire.ServeBegun();
        co_return;
    }

    Task<> PointCompleteAsync(PointComplete point) override {
        // Stored before the umpire is told to go on, since that call can lead straight into the
        // next callback.
        Points.push_back(point);
        umpire.ReadyToPlayNextPoint();
        co_return;
    }

    Task<> MatchCompleteAsync(MatchComplete match) override {
        Result = match;
        co_return;
    }

    // Declared last because it is built from the timer and the players, which must exist before it
    // and outlive it.
    Umpire umpire;
};

TEST(UmpireTest, JudgesEachWayAPointCanEnd) {
    using enum PointReason;
    using enum PointType;
    // The halves are relative to the last hitter. In ta1hr2ro player 2 returns the serve and r is
    // then player 1's half, so the ball going out scores for player 2; without that bounce,
    // ta1hr2o scores for player 1.
    const struct {
        std::string_view Script;
        int Scorer;
        PointReason Reason;
        PointType Type;
    } cases[]{
        {"x", 2, FailedToServeInTime, UnforcedError},
        {"tat1", 2, ServedOnRise, UnforcedError},
        {"ta1hn", 2, BallHitTheNet, UnforcedError},
        {"ta1r", 2, BallHitWrongSideOfTable, UnforcedError},
        {"ta1hh", 2, BallHitWrongSideOfTable, UnforcedError},
        {"ta1xhrr", 1, BallBouncedTwice, Winner},
        {"ta1h>r<>", 1, BallBehindPlayer, Winner},
        {"ta1h2", 1, Volley, ForcedError},
        {"ta1hr2m", 1, BallMissedTheTable, ForcedError},
        {"ta1hr2h", 1, BallHitWrongSideOfTable, ForcedError},
        {"ta1hr2o", 1, BallOutOfPlay, ForcedError},
        {"ta1hr2ro", 2, BallOutOfPlay, Winner},
        {"ta1hr2r1r21", 2, Volley, ForcedError},
    };
    for (const auto& [script, scorer, reason, type] : cases) {
        SCOPED_TRACE(script);
        // Played to 7, so a single point cannot end the match and is reported as a PointComplete.
        InstantMatch match(7);
        match.Play(script);
        ASSERT_EQ(match.Points.size(), 1U);
        EXPECT_EQ(match.Points[0].Scorer.Number, scorer);
        EXPECT_EQ(match.Points[0].Score.Player1Delta, scorer == 1);
        EXPECT_EQ(match.Points[0].Reason, reason);
        EXPECT_EQ(match.Points[0].PointType, type);
    }
}

TEST(UmpireTest, TheServeChangesEveryTwoPointsAndThereIsNoDeuce) {
    InstantMatch match(3);
    // Each x costs the server a point: 0-1, 0-2, 1-2, 2-2, 2-3. The fifth ends the match and
    // arrives as the MatchComplete, hence four points for five serves, and the sixth x changes
    // nothing.
    match.Play("xxxxxx");

    EXPECT_THAT(match.Servers, testing::ElementsAre(1, 1, 2, 2, 1));
    ASSERT_EQ(match.Points.size(), 4U);
    EXPECT_FALSE(match.Points[0].IsMatchPoint);
    // The flag looks ahead: at 0-2 the next point can decide the match.
    EXPECT_TRUE(match.Points[1].IsMatchPoint);
    EXPECT_EQ(match.Result.value().Score, (ScoreSummary{2, 3, 0, 1}));
    EXPECT_FALSE(match.Timer->IsRunning);
}

TEST(UmpireTest, AHitOutOfTurnIsLoggedAndChangesNothing) {
    const Testing::LogCapture log;
    InstantMatch match(7);
    match.Play("ta2");

    EXPECT_THAT(log.Messages(), testing::ElementsAre("PreparingToServeState: The receiver hit the ball."));
    EXPECT_TRUE(match.Points.empty());
    // The server may still hit the ball, so the serve time keeps running.
    EXPECT_TRUE(match.Timer->IsRunning);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Game
