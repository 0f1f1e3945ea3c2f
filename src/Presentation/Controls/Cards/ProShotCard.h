#pragma once

#include "Presentation/Atlases/Interfaces/IProShotCardSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/ProShotCardModel.h"

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// One pro shot of a character: grey if it is never learnt, chained until it is, and marked while it has yet to turn mega.
class ProShotCard final : public VtxControl, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool MakeInteractable = false;
        Ref<QdMaterial> Material; ///< Else it makes its own of `Texture`.
        const IProShotCardSprites* Sprites = nullptr;
        Ref<QdTexture> Texture;
    };

    static Ref<ProShotCard> Create(const CreateArgs& args, const ProShotCardModel& model);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

    /// Rocks the card from now on.
    IPromise<> Jiggle();

private:
    void Create_Common(const IProShotCardSprites& sprites, const ProShotCardModel& model);
    void Create_Locked(const IProShotCardSprites& sprites, int powerLevel);
    void Create_Mega(const IProShotCardSprites& sprites, int powerLevel);
    Ref<Image> CreatePicture(const Ref<Control>& parent, const char* name, Engine::Vector2 offset, const Sprite& sprite);

    float alpha = 1;
    Ref<Control> cardContainer;
    Ref<QdMaterial> commonMat;
    Ref<Label> nameLabel;
};

} // namespace Quandrel::Games::Vtx
