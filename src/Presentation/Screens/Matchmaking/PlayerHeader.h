#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <string>

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class AvatarBadge;
class BadgesHorizonalLayout;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

/// A player's name on a band of dots, with their avatar and honours under it.
class PlayerHeader final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        int PlayerNum = 1;
    };

    static Ref<PlayerHeader> Create(const CreateArgs& args, const MatchmakingModel::Player& model);
    /// The name's label as a header shows it, but for its place: for shaping it ahead of the header.
    static Label::CreateArgs NameLabel(const std::string& name);

    /// The band slides in from the left, and the name after it.
    IPromise<> AnimateIn(float delay);

private:
    void Build(const CreateArgs& args, const MatchmakingModel::Player& model);

    Ref<AvatarBadge> avatarBadge;
    Ref<BadgesHorizonalLayout> badges;
    Ref<Image> halftone;
    Ref<Label> nameLabel;
    Ref<QdAudioEmitter2D> sfxAnimateIn;
};

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
