#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/ProfileTrayModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <string>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class AvatarBadge;
class IProfileTraySprites;

/// The player's avatar and name on a plate. Avatars that are won fly to it.
class ProfileTray final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        bool ShowPencil = false;
        const IProfileTraySprites* Sprites = nullptr;
    };

    static Ref<ProfileTray> Create(const CreateArgs& args, ProfileTrayModel model);

    IEvent<TapEventData>& AvatarTapped();

    /// These two switch the attention dot.
    void RequiresAttention();
    void ClearNotification();

    void UpdateName(std::string newName);
    void UpdateAvatar(AvatarId avatarId);
    /// Shows the avatar that the tray was built with.
    void RestoreAvatar();
    IPromise<> PulseAvatar(float delay);
    Engine::Vector2 GetAvatarPosInSpaceOf(const Engine::Transform& target) const;
    Ref<HierarchyRestorer> SurfaceAvatar(Engine::SceneObject& newParent);

private:
    void Build();
    void BuildName();
    void AdjustBaseImageWidthToFitName();

    Ref<QdMaterial> material;
    const IProfileTraySprites* sprites = nullptr;
    bool showPencil = false;
    ProfileTrayModel model;

    Ref<AvatarBadge> avatarBadge;
    Ref<Image> baseImage;
    Ref<Label> nameLabel;
    Ref<Image> notification;
};

} // namespace Quandrel::Games::Vtx
