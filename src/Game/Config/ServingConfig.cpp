/*
 * Blends each serving interval at a player's rating: by default, rating 0.5 gives 10 seconds and a
 * perfect band of 0.44, midway between 0.55 and 0.33.
 */
#include "Game/Config/ServingConfig.h"

#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx::Game {

RatedServingConfig ServingConfig::GetForRating(float rating) const {
    return {
        .Time = TimeSpan::FromSeconds(Denorm(rating, Time)),
        .Timings = {.VeryEarly = Denorm(rating, Timings.VeryEarly),
                    .Early = Denorm(rating, Timings.Early),
                    .Perfect = Denorm(rating, Timings.Perfect),
                    .VeryLate = Denorm(rating, Timings.VeryLate)},
    };
}

} // namespace Quandrel::Games::Vtx::Game
