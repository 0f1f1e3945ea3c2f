#pragma once

#include "Domain.Static/Models/Skin.h"
#include "Presentation/Screens/Home/HomeControl.h"

namespace Quandrel::Games::Vtx {
class SimpleModalLayer;
class Stars;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Home {

class CharacterSpotlight;

/// The scene in which the character in the spotlight puts on a skin that has just been won. It plays once.
class SkinRewarder final : public VtxControl {
public:
    struct CreateArgs {
        Ref<IControlContainer> Parent;
        Ref<QdMaterial> Material;
        Vtx::SkinId SkinId{};
        Ref<CharacterSpotlight> Spotlight;
    };

    static Ref<SkinRewarder> Create(const CreateArgs& args);

    IPromise<> Animate();

private:
    SkinId skinId{};
    Ref<QdAudioClip> aclPowerBulge;
    Ref<SimpleModalLayer> modalLayer;
    Ref<CharacterSpotlight> spotlight;
    Ref<Stars> stars;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
