#pragma once

#include "Domain.Static/Models/Challenge.h"
#include "Domain.Static/Repos/ChallengeRepo_Daily.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The challenges that one daily slot has yet to draw; it is reshuffled when it runs out.
class ChallengePool {
public:
    ChallengePool(int slot, std::string keys, Ref<IChallengeRepo_Daily> repo);

    /// A new player's pool, with the first-time challenges on top.
    static ChallengePool CreateForFtue(int slot, int leagueNum, std::span<const InventoryCharacter> characters,
                                       Ref<IChallengeRepo_Daily> repo);

    /// The slot's challenges that suit the league and the shots the characters can play; never empty.
    static std::vector<Challenge_Daily> GetUserCapableChallenges(int slot, int league,
                                                                 std::span<const InventoryCharacter> characters,
                                                                 const IChallengeRepo_Daily& repo);

    /// One character per challenge, in drawing order.
    const std::string& Keys() const { return keys; }

    /// Draws past `idsToAvoid` a limited number of times, then settles for what comes.
    const Challenge_Daily& Get(int leagueNum, std::span<const InventoryCharacter> characters,
                               std::span<const std::string> idsToAvoid);

private:
    const Challenge_Daily& Draw(int leagueNum, std::span<const InventoryCharacter> characters);
    void Refill(int leagueNum, std::span<const InventoryCharacter> characters);

    int slot;
    std::string keys;
    Ref<IChallengeRepo_Daily> repo;
};

} // namespace Quandrel::Games::Vtx
