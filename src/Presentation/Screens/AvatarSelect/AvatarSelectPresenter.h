#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectModel.h"
#include "Quandrel.Core/Async/Promise.h"

namespace Quandrel::Games::Vtx::Screens::AvatarSelect {

class AvatarSelectView;

/// Selects an avatar that the player owns, or offers one for sale.
class AvatarSelectPresenter final : public Presenter<AvatarSelectModel, AvatarSelectView> {
public:
    void PurchaseAvatarRequested(AvatarId avatarId);
    void SelectAvatarRequested(AvatarId avatarId);

private:
    IPromise<> OnOfferClosed(AvatarId avatarId, PopupResult result);
};

} // namespace Quandrel::Games::Vtx::Screens::AvatarSelect
