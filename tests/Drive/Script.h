#pragma once

#include "Drive/Command.h"
#include "Quandrel.Core/Text/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace Quandrel::Games::Vtx::Drive {

/// Runs commands that are separated by semicolons, up to the first that fails.
inline testing::AssertionResult Runs(HeadlessGame& game, std::string_view commands) {
    for (const std::string& command : Split(commands, ";")) {
        if (const Json answer = RunCommand(game, command); !answer["ok"].AsBool()) {
            return testing::AssertionFailure() << answer["error"].AsString();
        }
    }
    return testing::AssertionSuccess();
}

/// The most meshes that one frame fills within so many seconds from now; with a screen, of the frames with it on top.
inline int MostMeshesFilledInAFrame(HeadlessGame& game, double seconds, std::string_view screen = {}) {
    int most = 0;
    game.RunUntil(
        [&] {
            if (screen.empty() || game.TopScreen() == screen) {
                most = std::max(most, game.Runtime().LastFrame().MeshesRebuilt);
            }
            return false;
        },
        seconds);
    return most;
}

} // namespace Quandrel::Games::Vtx::Drive
