#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/SocialProfile/SocialProfileModel.h"

namespace Quandrel::Games::Vtx::Screens::SocialProfile {

/// One player's card: a header in their league's colour over six statistics. All it can do is close.
class SocialProfileView final : public PopupViewOf<SocialProfileModel> {
    void Build() override;
    void BuildBackground();
    void BuildHeader();
    void BuildHonours(const Ref<Control>& header);
    void BuildStroke();
    void BuildStats();
    void BuildLeagueIcons(const Ref<Control>& title);
    void BuildUserId();

    Ref<QdMaterial> commonMat;
};

} // namespace Quandrel::Games::Vtx::Screens::SocialProfile
