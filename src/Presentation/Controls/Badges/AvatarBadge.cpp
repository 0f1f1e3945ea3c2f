#include "Presentation/Controls/Badges/AvatarBadge.h"

#include "Presentation/Gui.h"

#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// From the middle of the hexagon, by the number of the avatar.
// clang-format off
constexpr Engine::Vector2 AvatarOffsets[] = {
    {1, -1.5f}, {-2, -1.5f}, {1, -1.5f}, {1, -1.5f}, {4.2f, 0}, // Paddle_Blue to Fish_Orange
    {-0.9f, 0.3f}, {0.9f, 0}, {-4.8f, -0.4f}, {-2.4f, 2.1f}, {-1, 1.8f}, // Fish_Skeleton to Whale
    {1.2f, 0}, {-1.2f, 2.2f}, {0, 1.4f}, {0, 0.9f}, {0, 0.8f}, // Broken_Bone to Skull_Bones
    {1.4f, 1.7f}, {-1.4f, 3}, {0, 0}, {-0.9f, 1.2f}, {1.2f, -0.2f}, // Spray to Helmet
    {-0.2f, -1.6f}, {-2.1f, 2.9f}, {-0.53f, 0.68f}, {0.46f, 0.3f}, {0, 0}, // Medal to Moon
    {-1.22f, 0.84f}, {0, 0.15f}, {-0.15f, 0.38f}, {0.61f, -2.89f}, {-2.2f, 0.53f}, // Acorn to Skull
    {0, 0}, {0.08f, 0.46f}, {0.08f, 1.67f}, {-0.08f, 0.46f}, {0.38f, 1.98f}, // Sword to Gnome
    {-0.61f, 1.29f}, {0.38f, -0.53f}, {0, 0}, {-0.38f, 0.99f}, {-0.53f, 0.3f}, // Snail to Toadstool
    {0, 0.8f}, {-1.3f, 0.8f}, {-1, 1}, {-0.8f, 4}, {-0.5f, 2}, // Mix_Tape to Planet
    {-0.5f, 1}, {-2, 0.5f}, {0, 1.3f}, {-0.5f, 0.5f}, {0.3f, 1.3f}, // Console to Head
    {0, 1}, {-1.8f, 0}, {-0.3f, 0}, {0, 1.8f}, {-1.3f, 0.3f}, // Kukulkan to Mask
    {0, 0.5f}, {-0.5f, 0}, {0, -1.5f}, {-0.3f, 1.3f}, {0, 0.3f}, // Badge to Lantern
    {-0.5f, 0.5f}, {0, 1.3f}, {0, 0}, {1.3f, 1.3f}, {1.3f, 1.25f}, // Arrow to Flaming_Bat
    {1.7f, -0.3f}, {0.9f, 0}, {-2, 0.5f}, {1.2f, 1.4f}, {2, 1}, // Halloween to Zorb_Party
    {-0.4f, 0.9f}, {1.3f, -0.7f}, {0.1f, 0}, {3.7f, 1.5f}, {0.6f, 0.3f}, // Invader to Visor
    {0.9f, -0.3f}, {-2.1f, 1.6f}, {-0.6f, 1.2f}, {-0.6f, 0.9f}, {0.4f, 0}, // Rocket to Vulture
    {0.7f, 0}, {-1, 1}, {1, 1.2f}, {0.3f, 2.2f}, {-1, 1}, // Rattlesnake to Trainer
    {0.6f, 0.9f}, {-0.1f, 1.5f}, {0.6f, -1.2f}, {0.3f, 0.9f}, {-1.5f, -0.1f}, // Microphone to Wheel
    {1, 1}, {1, 1}, {-0.4f, 1.3f}, {-0.3f, -0.1f}, {-0.7f, 0.9f}, // Club to Tennis
};
// clang-format on

Engine::Vector2 OffsetOf(AvatarId avatarId) {
    const auto index = static_cast<std::size_t>(avatarId);
    return index < std::size(AvatarOffsets) ? AvatarOffsets[index] : Engine::Vector2{};
}

} // namespace

Ref<AvatarBadge> AvatarBadge::Create(const CreateArgs& args, AvatarId avatarId) {
    auto badge = Image::Create<AvatarBadge>({.Control = args.Control,
                                             .Interactable = args.Interactable,
                                             .Material = args.Material,
                                             .Sprite = args.Sprites->AvatarBadge_Base()});
    Image::Create({.Control = {.Parent = badge, .Layout = MiddleCenter(), .Name = "hexFill"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->AvatarBadge_Fill()});
    badge->shown = badge->CreateAvatarMaterial(avatarId);
    badge->avatar = Image::Create(
        {.Control = {.Parent = badge, .Layout = MiddleCenter().Offset(OffsetOf(avatarId)), .Name = "avatar", .ScaleF = 0.273f},
         .Material = badge->shown.Material});
    return badge;
}

AvatarBadge::AvatarMaterial AvatarBadge::CreateAvatarMaterial(AvatarId avatarId) {
    Ref<QdMaterial> material = CreateMaterial(ShaderStore::AlphaSelfIllum(), Catalogues::TextureLibrary().Avatar(avatarId));
    const std::uint64_t version = material->Material()->Version();
    return {.Material = std::move(material), .Avatar = avatarId, .Version = version};
}

void AvatarBadge::UpdateAvatar(AvatarId avatarId) {
    // The new material is made while the one shown before still holds its picture, which is then kept until the next
    // change: an avatar won is shown, put back while it flies in and shown again, and each would otherwise load anew. Put
    // back to the avatar shown before, the badge shows that one's material again, as long as nothing has changed it.
    const bool isFormer = former && former->Avatar == avatarId && former->IsAsMade();
    AvatarMaterial next = isFormer ? *std::exchange(former, std::nullopt) : CreateAvatarMaterial(avatarId);
    avatar->SetAnchoredPos(OffsetOf(avatarId));
    avatar->SetMaterial(next.Material);
    if (const std::optional<AvatarMaterial> dropped = std::exchange(former, std::exchange(shown, std::move(next)))) {
        dropped->Material->Dispose();
    }
}

IPromise<> AvatarBadge::PulseAvatar(float delay) {
    const float restingScale = avatar->Scale().x;
    co_await avatar->ScaleTo(0.15f, restingScale * 1.3f, {.Delay = delay});
    co_await Wait(0.1f);
    co_await avatar->ScaleTo(0.15f, restingScale);
}

} // namespace Quandrel::Games::Vtx
