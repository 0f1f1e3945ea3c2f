#pragma once

#include "Core/Ids.h"
#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

/// Presents the arena that comes with a character: a round view of it, and a caption on a piece of its barrier.
class NewArena final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<NewArena> Create(const CreateArgs& args, CharacterId characterId);

    /// Ends when the caption has landed.
    IPromise<> AnimateIn();

private:
    void Build(const CreateArgs& args, CharacterId characterId);

    Ref<Image> barrier;
    Ref<Image> circle;
    Ref<QdAudioEmitter2D> sfxAnimateIn;
    Ref<Label> text1;
    Ref<Label> text2;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
