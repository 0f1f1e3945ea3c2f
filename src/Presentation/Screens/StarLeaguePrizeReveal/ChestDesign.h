#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Engine/Math/Vectors.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

/// The parts of a prize chest, and how they shake and fly apart.
struct ChestDesign {
    /// The name by which a part's parent or a pose means the whole chest.
    static constexpr std::string_view Whole = "chest";

    struct Part {
        std::string_view Name;
        std::string_view Parent;
        std::optional<Games::Sprite> Sprite; ///< Without one it only groups other parts.
        Engine::Vector2 Offset{};
        float Scale = 1;
    };

    struct Pose {
        std::string_view Name;
        float Rotation = 0;                        ///< Degrees.
        std::optional<Engine::Vector2> Position{}; ///< Without one, place and scale stay.
        float Scale = 1;
    };

    std::vector<Part> Parts; ///< From back to front.
    std::array<std::vector<Pose>, 3> Knocks;
    std::vector<Pose> Burst;     ///< Taken at the moment of the burst.
    std::vector<Pose> Explosion; ///< A position gives only the direction of the flight.

    /// Gold for the first tier, silver for the second, and wood for any other.
    static ChestDesign For(StarLeaguePrizeTier tier);
};

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
