/*
 * Declares a popup view with two forms of heading and footer, one for a party in progress and one
 * for a complete one. The cards have no such pair: CreateCard takes the character id, so one
 * method serves whichever card is being made.
 */
#pragma once

#include "Core/Ids.h"
#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyModel.h"

namespace Quandrel::Games::Vtx::Screens::WelcomeParty {

class WelcomePartyPresenter;

/// The hats won so far over the two party skins; once there are enough, a button under each skin.
class WelcomePartyView final : public PopupViewOf<WelcomePartyModel, WelcomePartyPresenter> {
private:
    Task<> BuildOverFrames() override { return BuildThenPrepareToDraw(); }
    void Build() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;

    void CreateHeading_InProgress(const Ref<Control>& parent);
    void CreateHeading_Complete(const Ref<Control>& parent);
    void CreateCards(const Ref<Control>& parent);
    void CreateCard(const ControlArgs& args, CharacterId characterId);
    void CreateFooter_InProgress(const Ref<Control>& parent);
    void CreateFooter_Complete(const Ref<Control>& parent);
    // The character id travels with the button, so a tap can be tied to the character chosen.
    void CreateChooseButton(const Ref<Control>& parent, const char* name, float x, CharacterId characterId);

    Ref<QdMaterial> commonMat;
};

} // namespace Quandrel::Games::Vtx::Screens::WelcomeParty
