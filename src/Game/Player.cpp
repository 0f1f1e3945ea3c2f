#include "Game/Player.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx::Game {

std::string Player::ToString() const {
    return fmt::format("{} {{ Name = {}, Number = {}, Character = {}, PowerLevel = {} }}", AsBot() ? "BotPlayer" : "HumanPlayer",
                       Name, Number, Character.Name, PowerLevel());
}

} // namespace Quandrel::Games::Vtx::Game
