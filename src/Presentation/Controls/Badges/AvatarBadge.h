#pragma once

#include "Domain.Static/Generated/AvatarId.h"
#include "Presentation/Atlases/Interfaces/IAvatarBadgeSprites.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

#include <cstdint>
#include <optional>

namespace Quandrel::Games::Vtx {

/// A player's avatar in a hexagon.
class AvatarBadge final : public Image {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool Interactable = false;
        Ref<QdMaterial> Material;
        const IAvatarBadgeSprites* Sprites = nullptr;
    };

    static Ref<AvatarBadge> Create(const CreateArgs& args, AvatarId avatarId);

    void UpdateAvatar(AvatarId avatarId);

    /// Resolved when the picture is back at its size.
    IPromise<> PulseAvatar(float delay = 0);

    Engine::Vector2 GetAvatarPosInSpaceOf(const Engine::Transform& target) const { return avatar->GetPositionInSpaceOf(target); }

private:
    /// A material of an avatar's picture, and its version as it was made.
    struct AvatarMaterial {
        Ref<QdMaterial> Material;
        AvatarId Avatar{};
        std::uint64_t Version = 0;

        bool IsAsMade() const { return Material->Material()->Version() == Version; }
    };

    AvatarMaterial CreateAvatarMaterial(AvatarId avatarId);

    Ref<Image> avatar;
    AvatarMaterial shown;
    std::optional<AvatarMaterial> former; ///< Of the avatar shown before the last change, which keeps its picture loaded.
};

} // namespace Quandrel::Games::Vtx
