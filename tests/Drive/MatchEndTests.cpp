#include "Application/Analytics/AnalyticsAdapters.h"
#include "Drive/Script.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// Keeps each event that goes to the cloud analytics, in order.
class RecordedEvents final : public ICloudAnalyticsAdapter {
public:
    void LogCloudEvent(std::string_view eventName, const AnalyticsParameters& parameters) override {
        std::string line(eventName);
        for (const AnalyticsParameter& parameter : parameters) {
            line += "; " + parameter.ToString();
        }
        Lines.push_back(std::move(line));
    }
    void Reset() override {}
    void SetUserId(const std::optional<std::string>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}

    std::vector<std::string> Lines;
};

/// What a match leaves: the stored profile and the events, with the games service answering each report as set after
/// the start, when it has already taken the reports of the player's achievements so far.
std::pair<std::string, std::vector<std::string>> AfterAMatch(const std::string& reportsAnswer) {
    const auto events = Make<RecordedEvents>();
    HeadlessGame game({.Profile = "tests/Journeys/Profiles/mid-game.json", .Overrides = [events](ContainerBuilder& builder) {
                           builder.RegisterSingleton<ICloudAnalyticsAdapter>(events);
                       }});
    EXPECT_TRUE(Runs(game, "wait 5; set standin.achievements=" + reportsAnswer + "; matches 1; wait 2"));
    return {game.StoredProfile().Dump(), events->Lines};
}

// With the answer set to fail, every achievement is reported anew at the end of the match; otherwise only those that moved.
TEST(MatchEnd, TheStoredProfileAndTheEventsAreTheSameWhetherTheGamesServiceTookEarlierReportsOrNot) {
    const auto taken = AfterAMatch("succeed");
    EXPECT_THAT(taken.second, testing::Contains(testing::StartsWith("match_complete")));
    EXPECT_EQ(taken, AfterAMatch("fail"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
