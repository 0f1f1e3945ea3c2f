/*
 * Leaves the celebration when the footer is tapped, for home or for the character select screen
 * with this character's inspector open. ReturnTarget in the model picks the way, and each way has
 * its own method that builds the next screen's model.
 */
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedPresenter.h"

#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedView.h"
#include "Presentation/Screens/Home/HomeModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded {

void CharacterUpgradedPresenter::NextRequested() {
    // Comes first, so that a second tap can't start another transition while this one runs.
    DisableTouchInput();

    Try([this] {
        if (model->ReturnTarget == CharacterUpgradedReturnTarget::Home) {
            TransitionTo<Home::HomeModel>(Bind(this, &CharacterUpgradedPresenter::HomeModel));
        } else {
            // Any target other than Home ends up here.
            TransitionTo<CharacterSelect::CharacterSelectModel>(Bind(this, &CharacterUpgradedPresenter::InspectorModel));
        }
    });
}

Home::HomeModel CharacterUpgradedPresenter::HomeModel() const {
    return Construct<Home::HomeModelBuilder>()->AddOpeningTask_HighlightPlayButton().Build();
}

CharacterSelect::CharacterSelectModel CharacterUpgradedPresenter::InspectorModel() const {
    return BuildModel<CharacterSelect::CharacterSelectModelBuilder>().OpenCharacterInspectorFor(model->CharacterId);
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded
