#pragma once

#include "Presentation/Atlases/Interfaces/IAvatarRewardSprites.h"
#include "Presentation/Controls/Effects/Confetti.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Controls/Trays/ProfileTray.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

/// Celebrates an event's avatar: the popup dims, the avatar pops up under the logo and flies into the profile tray.
class AvatarRewardAnimator final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Vtx::AvatarId AvatarId{};
        Ref<QdMaterial> CommonMat;
        Engine::Vector2 LogoOffset{};
        Ref<Vtx::ProfileTray> ProfileTray;
        const IAvatarRewardSprites* Sprites = nullptr;
    };

    static Ref<AvatarRewardAnimator> Create(const CreateArgs& args);

    /// Ends when the dimming has gone.
    IPromise<> Animate();

private:
    void Build(const CreateArgs& args);
    void PopAvatarIn();
    IPromise<> CelebrateArrival();
    IPromise<> PulseCopy(float delay);

    Ref<Image> avatar;  ///< Flies.
    Ref<Image> avatar2; ///< Stays in the middle.
    AvatarId avatarId{};
    Ref<Confetti> confetti;
    Ref<Image> glow;
    Ref<Image> logo;
    Ref<SimpleModalLayer> modalLayer;
    Ref<ProfileTray> profileTray;
};

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
