#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionModel.h"

namespace Quandrel::Games::Vtx::Screens::AvatarConversion {

class AvatarConversionView;

/// Buys the avatar, and closes the popup with an `AvatarPurchaseResult`.
class AvatarConversionPresenter final : public Presenter<AvatarConversionModel, AvatarConversionView> {
public:
    void PurchaseAvatarRequested();

private:
    Task<> Purchase();
};

} // namespace Quandrel::Games::Vtx::Screens::AvatarConversion
