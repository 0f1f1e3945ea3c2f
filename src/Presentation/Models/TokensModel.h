#pragma once

#include "Core/UpdatedField.h"
#include "Domain/Seasons/SeasonSummaries.h"

namespace Quandrel::Games::Vtx {

/// What a won match did to the season tokens. It travels home with the player, through any unlock screen on the way.
struct TokensModel {
    UpdatedField<int> DoublersAvailable;
    int DoublersUsed = 0;
    UpdatedField<bool> HasPendingSeasonRewards;
    UpdatedSeasonRewardProgress SeasonRewardProgress;
    bool TokenDoublerPassActive = false;
    UpdatedField<int> TokensAvailable; ///< Still to be earned before the refill, so a win lowers it.
    UpdatedField<int> TokensCount;
};

} // namespace Quandrel::Games::Vtx
