#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedPresenter.h"

#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedView.h"
#include "Presentation/Screens/Home/HomeModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded {

void CharacterUpgradedPresenter::NextRequested() {
    DisableTouchInput();

    Try([this] {
        if (model->ReturnTarget == CharacterUpgradedReturnTarget::Home) {
            TransitionTo(Construct<Home::HomeModelBuilder>()->AddOpeningTask_HighlightPlayButton().Build());
        } else {
            TransitionTo(
                BuildModel<CharacterSelect::CharacterSelectModelBuilder>().OpenCharacterInspectorFor(model->CharacterId));
        }
    });
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded
