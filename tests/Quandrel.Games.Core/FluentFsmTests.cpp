/*
 * Drives a small state machine from Idle through Serving to Playing and checks which inputs move
 * it, what context its event receives and how it recovers from an error. Inputs go in through
 * Handle, and the state's name is read back after each.
 */
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Games.Core/StateManagement/FluentFsm.h"

#include <gmock/gmock.h>

namespace Quandrel::Games {
namespace {

// The virtual destructor makes the type polymorphic, so the real type of an input can be told
// through a base reference.
struct Input {
    virtual ~Input() = default;
};
struct Serve : Input {};
struct FastServe : Serve {};
struct Fault : Input {};

class Rally final : public FluentFsm<FluentFsmState, Input> {
public:
    explicit Rally(const Ref<IScope>& scope) : FluentFsm(scope) {}

    Ref<FluentFsmEventT<int>> Served = Make<FluentFsmEventT<int>>(this);

private:
    void OnInitialise() override {
        const auto idle = Make<FluentFsmState>("Idle");
        const auto serving = Make<FluentFsmState>("Serving");
        const auto playing = Make<FluentFsmState>("Playing");

        // The event on Serving expects an int, so the string that comes with a Fault makes
        // entering fail.
        State(idle).When<Serve>(serving, [] { return 7; }).When<Fault>(serving, [] { return std::string("no number"); });
        // Serving is passed through: entering raises the event and moves straight on to Playing.
        State(serving).OnEnter(Served).TransitionTo(playing);
        State(playing).When<Serve>(serving).Else(idle);
    }
};

TEST(FluentFsmTest, FollowsInputsByTheirExactTypeAndPassesTheContextOn) {
    const LocalScope scope;
    const auto rally = Make<Rally>(scope);
    std::vector<int> served;
    rally->Served->Add(scope, [&served](int context) { served.push_back(context); });
    const auto stateAfter = [&rally](const Input& input) {
        rally->Handle(input);
        return rally->CurrentState().Name();
    };

    EXPECT_EQ(stateAfter(Serve()), "NullState");
    rally->Initialise();
    EXPECT_EQ(stateAfter(FastServe()), "Idle");
    EXPECT_EQ(stateAfter(Serve()), "Playing");
    EXPECT_EQ(stateAfter(Serve()), "Playing");
    EXPECT_EQ(stateAfter(FastServe()), "Idle");
    // The second serve supplies no context of its own, so the 7 from the first is carried along.
    EXPECT_THAT(served, testing::ElementsAre(7, 7));
}

TEST(FluentFsmTest, AnErrorOnEnteringIsWrappedAndAResetRecovers) {
    const Testing::LogCapture log({.Types = {&typeid(Rally)}});
    const LocalScope scope;
    const auto rally = Make<Rally>(scope);
    rally->Initialise();
    rally->Initialise();

    EXPECT_THAT([&] { rally->Handle(Fault()); },
                testing::ThrowsMessage<FluentFsmException>("Error in Entered event handler for Serving."));
    rally->Reset();

    EXPECT_EQ(rally->CurrentState().Name(), "Idle");
    EXPECT_THAT(log.Messages(), testing::ElementsAre("The Rally FSM is already initialised. Ignoring."));
}

} // namespace
} // namespace Quandrel::Games
