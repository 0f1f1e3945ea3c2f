/*
 * Leaves for the home screen when the player moves on, handing the match's tokens to the home
 * model as an opening task.
 */
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedPresenter.h"

#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedView.h"
#include "Presentation/Screens/Home/HomeModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

void CharacterUnlockedPresenter::NextRequested() {
    // Comes before the transition, so that a second tap cannot ask for another.
    DisableTouchInput();
    Try([this] { TransitionTo<Home::HomeModel>(Bind(this, &CharacterUnlockedPresenter::HomeModel)); });
}

Home::HomeModel CharacterUnlockedPresenter::HomeModel() const {
    return Construct<Home::HomeModelBuilder>()->AddOpeningTask_TokensEarned(model->HomeTokens).Build();
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
