/*
 * Reports the party screen as shown as soon as the presenter is bound, and later collects the
 * chosen skin and closes the view with it.
 */
#include "Presentation/Screens/WelcomeParty/WelcomePartyPresenter.h"

#include "Application/UseCases/AnnouncementsShown.h"
#include "Application/UseCases/SkinEvents.h"
#include "Presentation/Screens/Home/SkinSelectResult.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyView.h"

namespace Quandrel::Games::Vtx::Screens::WelcomeParty {

void WelcomePartyPresenter::OnBind() {
    Use<AppShowedWelcomePartyScreen>()->Execute();
}

void WelcomePartyPresenter::ChooseSkin(CharacterId characterId, SkinId skinId) {
    DisableTouchInput();
    Try([&] {
        // Collecting comes first: if it throws, the view is not closed with a result for a skin
        // that was never collected.
        const auto character = Use<UserCollectsWelcomePartySkin>()->Execute(characterId, skinId);
        view->Close(Home::SkinSelectResult{character.Id(), skinId, character.Type()});
    });
}

} // namespace Quandrel::Games::Vtx::Screens::WelcomeParty
