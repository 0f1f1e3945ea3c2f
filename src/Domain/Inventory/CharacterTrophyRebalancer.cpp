/*
 * Brings the characters' trophies down to a maximum total in two steps. Each character first gives
 * up its share of the excess, rounded down, and single trophies then make up the rest. The total
 * is counted afresh after each step, so the second step works on what was really removed, and a
 * miss is logged rather than thrown.
 */
#include "Domain/Inventory/CharacterTrophyRebalancer.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Enum.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

void RemoveInProportion(std::span<InventoryCharacter> characters, int total, int excess) {
    for (InventoryCharacter& character : characters) {
        // The total is the one from before any removal, so all shares have the same base. With
        // trophies 6 and 2 and an excess of 3, the shares 2.25 and 0.75 round down to 2 and 0,
        // leaving 4 and 2.
        const float share = static_cast<float>(character.TrophyCount()) / static_cast<float>(total);
        character.RemoveTrophies(static_cast<int>(std::floor(share * static_cast<float>(excess))));
    }
}

/// Takes what rounding down has left, one trophy at a time, beginning with the richest character.
void RemoveRemainder(std::span<InventoryCharacter> characters, int remaining) {
    std::vector<InventoryCharacter*> byTrophies;
    for (InventoryCharacter& character : characters) {
        byTrophies.push_back(&character);
    }
    // Sorts pointers, so the characters keep their own order, and equal counts stay in that order.
    // The ranking is made once and not renewed as trophies go.
    std::ranges::stable_sort(byTrophies, std::greater(), &InventoryCharacter::TrophyCount);

    // The second condition ends the loop when nothing is left to take, as with a negative maximum.
    // From 4 and 2 with 1 remaining, the result is 3 and 2.
    while (remaining > 0 && TotalTrophies(characters) > 0) {
        for (InventoryCharacter* character : byTrophies) {
            if (remaining > 0 && character->TrophyCount() > 0) {
                character->RemoveTrophies(1);
                --remaining;
            }
        }
    }
}

void WarnOfMiss(std::span<const InventoryCharacter> characters, int maxTrophies) {
    const int total = TotalTrophies(characters);
    Args args{Arg::Int("trophyCount", total), Arg::Int("maxTrophies", maxTrophies)};
    if (total < maxTrophies) {
        QdLog::Warning("Too many trophies removed from characters when rebalancing.", args);
        return;
    }

    // Lists each character's count, to show where the surplus trophies still sit.
    for (const InventoryCharacter& character : characters) {
        args.push_back(Arg::Int(EnumName(character.Id()), character.TrophyCount()));
    }
    QdLog::Warning("Unable to rebalance trophies to the desired amount.", args);
}

} // namespace

int TotalTrophies(std::span<const InventoryCharacter> characters) {
    // Starts from 0, so no characters give 0, and a sum too large for int stays at its limit.
    return std::transform_reduce(characters.begin(), characters.end(), 0, SaturatingAdd<int>,
                                 std::mem_fn(&InventoryCharacter::TrophyCount));
}

bool CharacterTrophyRebalancer::Rebalance(std::span<InventoryCharacter> characters, int maxTrophies) {
    const int total = TotalTrophies(characters);
    if (total <= maxTrophies) {
        return false;
    }

    RemoveInProportion(characters, total, total - maxTrophies);
    RemoveRemainder(characters, TotalTrophies(characters) - maxTrophies);
    if (TotalTrophies(characters) != maxTrophies) {
        WarnOfMiss(characters, maxTrophies);
    }
    // Tells that the total was over the maximum, even if the target was then missed.
    return true;
}

} // namespace Quandrel::Games::Vtx
