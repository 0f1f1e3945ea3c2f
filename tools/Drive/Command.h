#pragma once

#include "Drive/HeadlessGame.h"
#include "Drive/Registry.h"
#include "Quandrel.Core/Json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Drive {

/// What follows a command's name, read from the left. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return text.empty(); }

    std::string Word();
    float Number();
    double Seconds();
    Engine::Vector2 Point();

    /// All that is left, blanks included.
    std::string Rest();

    /// Throws when something is left.
    void End() const;

private:
    std::string text;
};

/// One of a script's commands. It reports a failure by throwing, and may add members to its answer.
using Command = Registered<void(HeadlessGame& game, Arguments& arguments, Json& answer)>;

/// Runs one line of a script and gives its answer.
Json RunCommand(HeadlessGame& game, std::string_view line);

} // namespace Quandrel::Games::Vtx::Drive
