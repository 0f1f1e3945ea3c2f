#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

struct FinalRewardArgs {
    ControlArgs Control;
    Ref<QdMaterial> Material;
};

/// The legendary bat at the top of the road, in grey, and what it takes to win it.
class FinalRewardLocked final : public VtxControl {
public:
    static Ref<FinalRewardLocked> Create(const FinalRewardArgs& args, const RoadToGloryModel::FinalRewardModel& model);

private:
    IPromise<> DrawAttentionTo(Ref<Control> bat);
};

/// The legendary bat, won.
class FinalRewardUnlocked final : public VtxControl {
public:
    static Ref<FinalRewardUnlocked> Create(const FinalRewardArgs& args, const RoadToGloryModel::FinalRewardModel& model);

    IPromise<> AnimateBat();

private:
    void Build(const Ref<QdMaterial>& material, const RoadToGloryModel::FinalRewardModel& model);

    Ref<Control> image;
};

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
