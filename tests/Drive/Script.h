#pragma once

#include "Drive/Command.h"
#include "Quandrel.Core/Text/Strings.h"

#include <gtest/gtest.h>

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

} // namespace Quandrel::Games::Vtx::Drive
