#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// The head of the premium column: the VIP mark, or a button that offers the pass.
class SeasonPass_Reward_Header final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Action GetVipStatusRequested;
        bool IsVip = false;
        Ref<QdMaterial> Material;
    };

    static Ref<SeasonPass_Reward_Header> Create(const CreateArgs& args);

private:
    void Build(const CreateArgs& args);
    void BuildVipMark(const Ref<Control>& parent, const Ref<QdMaterial>& material);
    void BuildOffer(const Ref<Control>& parent, const CreateArgs& args);
    IPromise<> KeepBeckoning(Ref<Control> mark, Ref<Control> button);
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
