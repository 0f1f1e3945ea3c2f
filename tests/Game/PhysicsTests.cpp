/*
 * Checks the flight of the ball, the toss before a serve and the test of what a player can see.
 * Single events are examined by stepping a simulation by hand, and whole flights through the
 * summary calculator, whose steps are indexed by step number. Expected numbers mostly follow from
 * the speeds and heights given, so a change to bounce, net or gravity behaviour shows up as a
 * wrong figure. The table's length runs along z with the net at 0, and y points up.
 */
#include "Game/Physics/BallVisibilityTester.h"
#include "Game/Physics/ServeToss/ServeTossSimulation.h"
#include "Game/Physics/SimulationSummaryCalculator.h"
#include "Game/Support/QuietViews.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

namespace {

// Takes a member of the events as its condition: std::invoke reads that member, and an optional
// counts as true once it holds a value. The number of steps is bounded, so an event that never
// comes fails the test instead of hanging it. The empty events returned then make a caller's
// value() throw.
SimulationEvents StepUntil(Simulation& simulation, auto happened) {
    for (int i = 0; i < Consts::MaxFlightSteps; ++i) {
        if (const SimulationEvents events = simulation.Step(Consts::SimDt); std::invoke(happened, events)) {
            return events;
        }
    }
    ADD_FAILURE() << "It never happened.";
    return {};
}

// The last argument limits the flight to two bounces on the table. It can end earlier, at the net,
// or on the floor.
SimulationSummary Fly(QdVector3 position, QdVector3 velocity) {
    return SimulationSummaryCalculator::Calculate({position, velocity, Consts::GravityVector}, 2);
}

TEST(SimulationTest, ADroppedBallBouncesAtTheInstantOfContact) {
    Simulation simulation;
    simulation.Start({{0, 1.08f, 0.5f}, {}, Consts::GravityVector});
    const Collision hit = StepUntil(simulation, &SimulationEvents::BallHitTable).BallHitTable.value();

    EXPECT_EQ(hit.StepNumber, 25);
    EXPECT_FLOAT_EQ(hit.Position.y, Consts::TableTopTarget);
    // Falling 0.3 from 1.08 gives a speed of sqrt(2 * 9.8 * 0.3), about 2.42, and nine tenths of
    // it, about 2.18, remain after the bounce.
    EXPECT_NEAR(hit.Velocity.y, -std::sqrt(2 * 9.8f * 0.3f), 0.002f);
    EXPECT_NEAR(simulation.Velocity().y, -0.9f * hit.Velocity.y, 0.002f);
    EXPECT_NEAR(simulation.Position().y, Consts::TableTopTarget, 0.0003f) << "the rest of the step is dropped";
}

TEST(SimulationTest, TheNetStopsOnlyBallsThatTouchIt) {
    const SimulationSummary into = Fly({0, 0.9f, -0.3f}, {0, 0, 5});
    ASSERT_TRUE(into.HitNet.IsSet);
    // The ball comes back from the net with half its speed, 5 becoming -2.5, and the flight ends
    // there. Raising it from 0.9 to 0.97 clears the net, and moving it to 0.95 sideways passes
    // beside it.
    EXPECT_FLOAT_EQ(into.HitNet.Velocity.z, -2.5f);
    EXPECT_EQ(into.Steps.back(), into.HitNet);
    EXPECT_FALSE(into.CrossedNet.IsSet);

    EXPECT_FALSE(Fly({0, 0.97f, -0.3f}, {0, 0, 5}).HitNet.IsSet);
    EXPECT_FALSE(Fly({0.95f, 0.9f, -0.3f}, {0, 0, 5}).HitNet.IsSet);
}

TEST(SimulationTest, OutOfBoundsIsReportedOncePerFlight) {
    Simulation simulation;
    simulation.Start({.Position = {0, 0.5f, 1.5f}, .Velocity = {0, 0, -8}});
    // The ball comes off the underside event with 0.7 of its speed, 8 becoming 5.6 the other way,
    // and then meets the barrier in the same flight. Only the first event may carry the flag.
    EXPECT_TRUE(StepUntil(simulation, &SimulationEvents::BallUnderTable).BallOutOfBounds);
    EXPECT_FLOAT_EQ(simulation.Velocity().z, 5.6f);
    EXPECT_FALSE(StepUntil(simulation, &SimulationEvents::BallHitBarrier).BallOutOfBounds);
    EXPECT_LT(simulation.Velocity().z, 0);
}

TEST(FlightTest, MarksCrossingBouncesAndApex) {
    const SimulationSummary flight = Fly({0, 1.2f, -0.3f}, {0, 0, 1.8f});
    ASSERT_EQ(flight.TableBounces.size(), 2U);
    EXPECT_EQ(flight.Steps.back().BallTableBounceNum, 2);
    EXPECT_TRUE(flight.TableBounces[0].BallHitReceiversSideOfTable);
    EXPECT_EQ(flight.CrossedNet.StepNumber, 17);

    const int apex = flight.Apex.StepNumber;
    EXPECT_TRUE(flight.Steps[apex].BallApexed);
    // The ball is launched level and falls at once, so its apex comes after a bounce. The two
    // comparisons differ on purpose: of two equally high steps, the later one is the apex.
    EXPECT_GE(flight.Apex.Position.y, flight.Steps[apex - 1].Position.y);
    EXPECT_GT(flight.Apex.Position.y, flight.Steps[apex + 1].Position.y);
}

TEST(FlightTest, AWideBallMissesTheTableAndFliesOnToTheFloor) {
    const SimulationSummary flight = Fly({1, 1.2f, -1}, {0, 0, 3});
    EXPECT_TRUE(flight.Steps.at(flight.MissedTable.StepNumber).BallMissedTable);
    EXPECT_TRUE(flight.Steps.back().BallHitFloor);
    // Launched level and never bouncing up from the table, this ball only falls, so it has no
    // apex.
    EXPECT_FALSE(flight.Apex.IsSet);
}

TEST(ServeTossTest, RisesAndEndsExactlyAtTheHand) {
    const ServeTossSimulation toss =
        ServeTossSimulationSummariser::Calculate({Consts::BallServePos, {0, 1.87f, 0}, QdVector3{0, -3.5f, 0}});
    // The rise takes 1.87 / 3.5, about 0.53 seconds, and the whole toss about 1.07. The list has
    // 108 entries because it includes step 0. The last height is compared exactly, so it has to be
    // the hand's own and not merely near it.
    EXPECT_EQ(toss.Apex.StepNumber, 53);
    EXPECT_TRUE(toss.Steps.at(53).BallApexed);
    EXPECT_EQ(toss.Steps.size(), 108U);
    EXPECT_EQ(toss.Steps.back().Position.y, Consts::BallServePos.y);
}

TEST(ServeTossTest, ATossInTheRoomOfAnotherIsTheSameAsOneAloneAndKeepsItsRoom) {
    const auto toss = [](float speed, std::vector<ServeTossSimulationStep> room = {}) {
        return ServeTossSimulationSummariser::Calculate({Consts::BallServePos, {0, speed, 0}, QdVector3{0, -3.5f, 0}},
                                                        std::move(room));
    };
    ServeTossSimulation high = toss(1.87f);
    EXPECT_GE(high.Steps.capacity(), high.Steps.size());
    EXPECT_LE(high.Steps.capacity(), high.Steps.size() + 2) << "a toss takes room for about its own steps";

    // The shorter toss comes first, so steps left over from the higher one would break the
    // equality. The higher toss then has to fit again into the room that the shorter one handed
    // on. The address is taken before the move, to prove that no new storage was used.
    for (const float speed : {1.2f, 1.87f}) {
        const ServeTossSimulationStep* const room = high.Steps.data();
        ServeTossSimulation again = toss(speed, std::move(high.Steps));
        EXPECT_EQ(again, toss(speed));
        EXPECT_EQ(again.Steps.data(), room) << speed;
        high = std::move(again);
    }
}

TEST(BallVisibilityTest, APlayerSeesAheadButNotBehindOrFarToTheSide) {
    const BallVisibilityTester tester(Make<QuietMatchView>()->ProjectionMatrix());
    // Both ends of the table are tried, with the player 3 from the net and turned towards it. A
    // ball at 2 is therefore 1 ahead of the eyes, and one at 4 is 1 behind them.
    for (const float end : {-1.0f, 1.0f}) {
        const auto sees = [&](float x, float distanceFromNet) {
            return tester.IsBallVisible({x, 1, distanceFromNet * end}, {0, 1.7f, 3 * end},
                                        QdQuaternion::FromEuler(0, end > 0 ? 180 : 0, 0));
        };
        EXPECT_TRUE(sees(0.4f, 2));
        EXPECT_FALSE(sees(0.6f, 2));
        EXPECT_FALSE(sees(0, 4));
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx::Game
