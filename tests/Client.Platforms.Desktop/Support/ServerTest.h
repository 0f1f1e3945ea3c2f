#pragma once

#include "Client.Platforms.Desktop/Server/Transport.h"
#include "Client.Platforms.Desktop/SignIn/StandInIdToken.h"
#include "Infrastructure/Support/GameServiceDevice.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Quandrel::Games::Vtx::Desktop {

/// The game's transport over a data folder, and devices that call through it.
class ServerTest : public testing::Test {
protected:
    using Device = std::unique_ptr<Infrastructure::GameServiceDevice>;

    Device NewDevice(const std::string& userId = "me", const std::string& deviceId = "phone", const std::string& name = "Mine") {
        auto device = std::make_unique<Infrastructure::GameServiceDevice>(transport, settings->Runtime(),
                                                                          DeviceFacts{.DeviceId = deviceId, .DeviceName = name});
        device->Account->Id = userId;
        // A token is written afresh on every call and lasts an hour from the clock's current time,
        // so moving the clock on between requests doesn't leave a device with a stale one. The id
        // and the folder are copied because the function outlives this call.
        device->Account->Issue = [userId, keyFolder = servers] {
            return StandInIdToken{userId, UtcClock::Now().AddHours(1)}.Write(StandInIdToken::KeyOf(keyFolder));
        };
        return device;
    }

    /// One frame of 10 ms. Game time stands still while a request is on its way.
    void Step() {
        while (OutstandingWork::Any()) {
            std::this_thread::yield();
        }
        loop.Frame(QdTime::Ms(10));
    }

    template <class T>
    Task<T> Finish(Task<T> task) {
        // Gives up after a minute, which is 6000 steps of 10 ms, and then returns the task
        // unfinished.
        const Stopwatch stopwatch;
        while (!task.IsCompleted() && stopwatch.Elapsed() < QdTime::Mins(1)) {
            Step();
        }
        return task;
    }

    template <class T>
    T Await(Task<T> task) {
        return Finish(task).Result();
    }

    static UserCompletesMatchRequest Report(const MatchToken& token, int won, int lost) {
        // The lost count goes in before the won one, the reverse of the parameters: 3 won and 1
        // lost are passed as 1, 3.
        return {.Match = {QdTime::Secs(90), lost, won, token},
                .User = {.BaseName = "Guest7", .CustomName = "Zoe K", .Level = 3, .PlayerSince = DateTime::Utc(2030, 1, 1)}};
    }

    UserCompletesMatchResponse Play(const Device& device, int won, int lost) {
        // The completion must carry the token that the server issued at the start, so the two
        // requests can't be swapped or sent alone.
        const MatchToken token = Await(device->Service()->UserStartsMatch()).Value().MatchContext->MatchToken();
        return Await(device->Service()->UserCompletesMatch(Report(token, won, lost))).Value();
    }

    LeaderboardSnapshots Boards(const Device& device, std::optional<int> knownId = {}, int limit = 200) {
        return Await(device->Service()->GetLeaderboards({knownId, limit})).Value();
    }

    StarLeagueCompetitionStatus Status(const Device& device, std::optional<int> knownId = {}) {
        // The status is optional in the response; value() fails the test when the server leaves it
        // out.
        return Await(device->Service()->GetStateOfTheWorld({knownId})).Value().CompetitionStatus.value();
    }

    Testing::MainLoop loop;
    Testing::TemporaryFolder folder;
    // Members are initialised in the order they are declared: the settings need the folder, and
    // the two members below need the settings.
    Ref<Infrastructure::GameSettings> settings = Make<Infrastructure::GameSettings>(folder.Path());
    std::filesystem::path servers = settings->ServicesDir(); ///< Whose key seals the devices' tokens.
    Ref<IHttpHandler> transport = CreateTransport(settings);
};

} // namespace Quandrel::Games::Vtx::Desktop
