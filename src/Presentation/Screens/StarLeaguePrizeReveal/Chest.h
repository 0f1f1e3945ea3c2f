#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/ChestDesign.h"

#include <array>
#include <map>
#include <string_view>

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

/// A prize chest made of loose parts, which knocks three times and bursts.
class Chest final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
    };

    static Ref<Chest> Create(const CreateArgs& args, ChestDesign design);

    /// Wobbles until it is opened.
    IPromise<> Idle();

    /// Resolved when the flying parts have faded.
    IPromise<> Open(Action onExplosionStarted);

private:
    void Build(const CreateArgs& args);
    Control& PartNamed(std::string_view name);
    void Place(const std::vector<ChestDesign::Pose>& poses);
    void Explode(const ChestDesign::Pose& pose);

    Ref<QdAudioClip> aclChestBurst;
    std::array<Ref<QdAudioClip>, 3> aclChestKnocks;
    Ref<QdMaterial> commonMat;
    ChestDesign design;
    std::map<std::string_view, Ref<Control>> parts;
};

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
