#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/ProfileTrayModel.h"
#include "Presentation/Screens/SeasonPass/RewardSources.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <string>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class ProfileTray;
class SimpleModalLayer;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// Shows off an avatar that has been won, and flies a copy of it to the player's name plate.
class AvatarRewarder final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<AvatarRewarder> Create(const CreateArgs& args, const ProfileTrayModel& profileModel);

    /// Enables the rewarder, and is resolved when it is disabled again.
    IPromise<> Animate(AvatarId avatarId, Ref<ISeasonPassAvatarRewardSource> rewardSource);

private:
    void Build(const Ref<QdTexture>& texture, const ProfileTrayModel& profileModel);
    void Reset();
    Ref<Image> CreateAvatar(std::string name, AvatarId avatarId, float alpha, float scale);

    IPromise<> Reveal(Ref<Image> avatar);
    IPromise<> SpinUpGlow();
    IPromise<> Swell(Ref<Image> avatar);
    IPromise<> FlyToTray(Ref<Image> particle);
    IPromise<> MergeIntoTray(Ref<Image> particle);
    IPromise<> FadeAway(Ref<Image> avatar);

    Ref<SimpleModalLayer> modalLayer;
    Ref<Image> burst;
    Ref<Image> glow;
    Ref<ProfileTray> profileTray;

    Ref<QdAudioEmitter2D> sfxReveal;
    Ref<QdAudioEmitter2D> sfxTrayIn;
    Ref<QdAudioEmitter2D> sfxLanding;
    Ref<QdAudioEmitter2D> sfxFlight;
    Ref<QdAudioEmitter2D> sfxOut;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
