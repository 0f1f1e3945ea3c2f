#include "Presentation/Screens/FreeGift/FreeGiftPresenter.h"

#include "Application/UseCases/Avatars.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Screens/FreeGift/FreeGiftView.h"

namespace Quandrel::Games::Vtx::Screens::FreeGift {

void FreeGiftPresenter::CollectRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &FreeGiftPresenter::Collect));
}

Task<> FreeGiftPresenter::Collect() {
    // The use case keeps its failures to itself, so only the profile can tell which avatar the player has now.
    Use<UserCollectsFreeGift>()->Execute();
    co_await view->CollectSucceeded(Profile()->SelectedAvatar());
    view->Close();
}

} // namespace Quandrel::Games::Vtx::Screens::FreeGift
