#pragma once

#include "Presentation/Controls/Cards/CharacterCard.h"
#include "Presentation/Controls/Cards/ProShotCard.h"
#include "Presentation/Controls/Effects/Sparkle.h"
#include "Presentation/Frame/CelebrationView.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded {

class CharacterUpgradedPresenter;

/// The character's card spends its power points on a level, and a pro shot that comes with it breaks out of its chains.
class CharacterUpgradedView final : public ViewOf<CharacterUpgradedModel, CharacterUpgradedPresenter, CelebrationView> {
private:
    /// Over two frames, or three with a pro shot.
    Task<> BuildOverFrames() override;
    void BuildProShotTitle(const Ref<Control>& area);
    void BuildProShotCard(const Ref<Control>& area);
    Text CoachText() const;

    IPromise<> Celebrate() override;
    IPromise<> AnimateProShot();
    IPromise<> AnimateProShotCard();
    void BreakChains();

    Ref<Image> chainsBrokenLeft;
    Ref<Image> chainsBrokenRight;
    Ref<CharacterCard> characterCard;
    Ref<ProShotCard> proShotCard;
    Sparkles proShotSparkles;
    Ref<QdAudioEmitter2D> sfxChainBreak;
    Ref<QdAudioEmitter2D> sfxProShotUnlocked;
    Ref<Label> shotText1;
    Ref<Label> shotText2;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded
