#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/SkinEvent/SkinEventModel.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

class SkinEventView;

/// Collects or buys the event's skin for a character, and closes the popup with it.
class SkinEventPresenter final : public Presenter<SkinEventModel, SkinEventView> {
public:
    void ChooseRequested(CharacterId characterId, SkinId skinId);
    void PurchaseRequested(CharacterId characterId, SkinId skinId);

private:
    void OnBind() override;
    void CloseWith(const InventoryCharacter& character, SkinId skinId);
};

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
