#include "Client.Platforms.Desktop/Support/ServerTest.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {
namespace {

using TransportTest = ServerTest;

// The service turns away a request whose number is below one it has answered, so requests answered out of the order they
// were numbered in fail; and those sharing the player's state at once would start the same match.
TEST_F(TransportTest, RequestsSentTogetherAreAnsweredOneAfterAnotherInTheirOrder) {
    const Device device = NewDevice();
    Await(device->Service()->UserStartsMatch());

    std::vector<Task<Result<UserStartsMatchResponse>>> starts;
    std::vector<int> answered;
    for (int i = 0; i < 8; ++i) {
        starts.push_back(device->Service()->UserStartsMatch());
        starts.back().ContinueWith([&answered, i](const Result<UserStartsMatchResponse>&) { answered.push_back(i); });
    }

    std::set<std::string> tokens;
    for (const auto& start : starts) {
        const auto started = Await(start);
        ASSERT_TRUE(started.IsSuccess());
        tokens.insert(started.Value().MatchContext->MatchToken().Value());
    }
    Step(); // for the continuation of the last
    EXPECT_THAT(answered, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(tokens.size(), starts.size());
}

} // namespace
} // namespace Quandrel::Games::Vtx::Desktop
