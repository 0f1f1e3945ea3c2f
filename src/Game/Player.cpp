/*
 * Builds a one-line text of a player: the fields both kinds share come first, then those of the
 * human or the bot, under the kind's name.
 */
#include "Game/Player.h"

#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Game {

std::string Player::ToString() const {
    const std::string common = Format("Name = {0}, Number = {1}, AvatarId = {2}, Character = {3}, SkinId = {4}, "
                                      "ExhaustionThreshold = {5}, TableSide = {6}, PowerLevel = {7}",
                                      Name, Number, AvatarId, Character, SkinId, ExhaustionThreshold, TableSide(), PowerLevel());
    if (const HumanPlayer* human = AsHuman()) {
        return Format("HumanPlayer {{ {0}, LevelNum = {1}, LeagueGroup = {2}, RankNum = {3}, ServeRating = {4}, "
                      "ShowServingModal = {5} }}",
                      common, human->LevelNum, human->LeagueGroup, human->RankNum, human->ServeRating, human->ShowServingModal());
    }
    // `Kind` has two alternatives, so a player that is not human is a bot and `AsBot` is not null
    // here.
    return Format("BotPlayer {{ {0}, Rating = {1} }}", common, AsBot()->Rating);
}

} // namespace Quandrel::Games::Vtx::Game
