#pragma once

#include <string>

namespace Quandrel::Games::Vtx {

/// An achievement and its ids in the platforms' games services. Two are equal when they have the same id.
struct Achievement {
    /// A target below 1 is logged and taken as 1.
    Achievement(std::string id, std::string key, std::string gameCenterId, std::string playGamesId, bool isIncremental = false,
                int target = 1);

    std::string GameCenterId;
    std::string Id;
    bool IsIncremental;
    /// One character that stands for the achievement in stored profiles.
    std::string Key;
    std::string PlayGamesId;
    int Target;

    std::string ToString() const { return "Achievement: " + Id; }

    bool operator==(const Achievement& other) const { return Id == other.Id; }
};

using IAchievement = Achievement;

} // namespace Quandrel::Games::Vtx
