#pragma once

#include "Presentation/Controls/Panels/StatCells.h"
#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/SocialProfile/SocialProfileModel.h"

namespace Quandrel::Games::Vtx::Screens::SocialProfile {

/// One player's card: a header in their league's colour over six statistics. All it can do is close.
class SocialProfileView final : public PopupViewOf<SocialProfileModel> {
    Task<> BuildOverFrames() override;
    void BuildBackground();
    void BuildHeader();
    void BuildHonours(const Ref<Control>& header);
    void BuildStroke();
    StatCells CreateStatCells();
    /// The league, the matches played, the win streak and the points won against lost.
    void BuildUpperStats(const StatCells& cells);
    /// The start and the favourite player.
    void BuildLowerStats(const StatCells& cells);
    void BuildLeagueIcons(const Ref<Control>& title);
    void BuildUserId();

    Ref<QdMaterial> commonMat;
};

} // namespace Quandrel::Games::Vtx::Screens::SocialProfile
