#pragma once

#include "Core/UpdatedField.h"
#include "Domain/Seasons/SeasonSummaries.h"
#include "Presentation/Models/ChallengePanelModel.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// The tokens that one tier gains from a challenge.
struct ProgressModel {
    bool IsMaxTier = false;
    bool IsSeasonComplete = false;
    int MaxTokens = 0;
    UpdatedField<int> Progress;
    int Tier = 0;
};

/// What collecting a challenge has changed on the screen.
struct ChallengeRewardCollectedModel {
    ProgressModel CurrentTier;
    std::optional<ProgressModel> NextTier; ///< When the tokens have completed the current one.
    ChallengePanelModel NewPanelModel;
    int PanelIndex = 0;
    int PendingChallengesCount = 0;
    UpdatedField<int> PendingRewardsCount;
};

struct ChallengeRewardCollectedModelBuilder {
    static ChallengeRewardCollectedModel Build(int panelIndex, ChallengePanelModel panelModel, int pendingChallengesCount,
                                               UpdatedField<int> pendingRewardsCount,
                                               const UpdatedSeasonRewardProgress& seasonRewardProgress);
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
