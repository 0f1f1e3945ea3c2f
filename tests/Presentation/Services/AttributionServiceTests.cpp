/*
 * Drives the attribution service through messages and level calls, and compares what reaches a
 * fake SDK, whose start-up, level events and revenue share one list, so that a single comparison
 * covers both content and order.
 */
#include "Presentation/Services/AttributionService.h"
#include "Quandrel.Core/Lifetime/Scope.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

struct RecordingAttributionSdk final : Infrastructure::IAttributionSdk {
    void Configure(const Settings&) override {}
    void Initialise() override { Calls.emplace_back("initialise"); }
    // at() throws when the level attribute is missing, so an event without it fails the test.
    void LogEvent(const std::string&, const Attributes& attributes) override { Calls.push_back(attributes.at(LevelAttribute)); }
    void ReportAdRevenue(const std::string&, const std::string& currency, double revenue) override {
        Calls.push_back(fmt::format("{} {}", revenue, currency));
    }

    std::vector<std::string> Calls;
};

TEST(AttributionService, StartsAfterTheTrackingAnswerAndReportsOnlyMilestonesAndRealRevenue) {
    const LocalScope scope;
    const auto sdk = Make<RecordingAttributionSdk>();
    const auto bus = Make<MessageBus>();
    const auto service = Make<AttributionService>(sdk, Make<Infrastructure::GameSettings>(), bus);
    service->Start(scope);
    EXPECT_THAT(sdk->Calls, testing::IsEmpty());

    bus->Broadcast(AdTrackingInitialised{});
    // Zero revenue must leave no entry; the 0.5 after it becomes "0.5 USD".
    bus->Broadcast(AdRevenueReported{{"local", "USD", 0}});
    bus->Broadcast(AdRevenueReported{{"local", "USD", 0.5}});
    // Runs past both ends: nothing may be logged for -1, 0 and 1, nor for 31 to 40.
    for (int level = -1; level <= 40; ++level) {
        service->LevelAchieved(level);
    }
    EXPECT_THAT(sdk->Calls, testing::ElementsAre("initialise", "0.5 USD", "2", "5", "10", "15", "20", "25", "30"));
}

} // namespace

} // namespace Quandrel::Games::Vtx
