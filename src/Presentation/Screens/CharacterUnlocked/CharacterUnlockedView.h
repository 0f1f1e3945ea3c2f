#pragma once

#include "Presentation/Frame/CelebrationView.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedModel.h"
#include "Presentation/Screens/CharacterUnlocked/NewArena.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

class CharacterUnlockedPresenter;

/// A dark card turns in and lights up as the title's padlock opens; then everyone has their say.
class CharacterUnlockedView final : public ViewOf<CharacterUnlockedModel, CharacterUnlockedPresenter, CelebrationView> {
private:
    /// Over four frames.
    Task<> BuildOverFrames() override;
    void BuildCard();
    void BuildCardTexts(const Text& name);
    void BuildBanter(const Text& name);

    IPromise<> Celebrate() override;
    IPromise<> Unlock();
    void SwellCard(float amount);
    void UpdateCardColor(float brightness);
    /// From a silhouette at 0 to full colour at 1.
    void UpdateCharColor(float amount);

    Ref<Image> card;
    Ref<QdMaterial> cardMat;
    Ref<Control> cardTexts;
    Ref<QdMaterial> characterMat;
    Ref<SpeechBubble> charSpeechBubble;
    Ref<NewArena> newArena;
    Ref<QdAudioEmitter2D> sfxReveal;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
