#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Skin.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyModel.h"

namespace Quandrel::Games::Vtx::Screens::WelcomeParty {

class WelcomePartyView;

/// Records that the party was shown, and collects the skin that the player picks.
class WelcomePartyPresenter final : public Presenter<WelcomePartyModel, WelcomePartyView> {
public:
    void ChooseSkin(CharacterId characterId, SkinId skinId);

private:
    void OnBind() override;
};

} // namespace Quandrel::Games::Vtx::Screens::WelcomeParty
