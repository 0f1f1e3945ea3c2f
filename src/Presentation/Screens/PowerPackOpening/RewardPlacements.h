#pragma once

#include "Engine/Math/Vectors.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// Where a card of the summary lies: its centre from the top centre of the screen.
struct CardTrans {
    Engine::Vector2 Offset{};
    float Rotation = 0; ///< Degrees.
    float Scale = 1;
};

struct CcyTrans {
    Engine::Vector2 Offset{};
    float Scale = 1;
};

/// The place of each currency, where it was won.
struct CcyTransforms {
    CcyTrans Coins;
    CcyTrans Credits;
    CcyTrans Gems;
};

/// With a currency reward the cards lie higher. There is room for ten, as many as there are characters.
std::vector<CardTrans> GetCardTransforms(int numCards, bool hasCcyReward);

CcyTransforms GetCcyTransforms(const YourRewardsModel& rewards);

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
