#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/Skin.h"
#include "Presentation/Bases/VtxControl.h"

#include <vector>

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class PowerBall;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

/// Flicks through the characters' silhouettes, then shows the opponent in their place.
class CharacterCarousel final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdTexture> Texture;
    };

    /// How far from the middle of the screen a figure stands.
    static constexpr float CharOffsetX = 63;

    static Ref<CharacterCarousel> Create(const CreateArgs& args);

    /// Stays pending when the carousel is stopped first.
    IPromise<> RotateCharacters(float timeToWait);
    void SelectCharacter(CharacterId characterId, SkinId skinId, int powerLevel);
    IPromise<> RevealCharacter();
    void Stop();

    const Ref<Image>& SelectedImage() const { return selected; }

private:
    void Build(const CreateArgs& args);
    void Show(Ref<Image> character);
    Ref<Image> PickAnother() const;
    void SetBrightness(float brightness);

    std::vector<Ref<Image>> characters;
    Ref<QdMaterial> commonMat;
    Ref<PowerBall> powerBall;
    Ref<Image> selected;
    Ref<QdAudioEmitter2D> sfxCarouselFlick;
    Ref<QdAudioEmitter2D> sfxCharacterReveal;
};

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
