#pragma once

#include "Presentation/Game/Scene/ShotIndicatorCalculator.h"
#include "Presentation/Game/Scene/ShotSign.h"

#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Plays a short sign where the ball was struck, which tells what kind of shot it was.
class ShotIndicator final : public VtxProp {
public:
    struct CreateArgs {
        PropArgs Prop;
        Ref<Games::Prop> TargetTrans; ///< The signs turn as this does.
        float GeneralScale = 0;       ///< Metres to a unit of a sprite.
        float LobScale = 0;           ///< Added for the signs of a smashable ball.
        int RenderQueue = 0;
    };

    static Ref<ShotIndicator> Create(const CreateArgs& args);

    /// Cuts the previous sign short.
    void Show(QdVector3 pos, ShotIndication indication);

private:
    /// A run of the signs, so that the indicator keeps one list of them and a match's end frees no more.
    using Group = std::span<const Ref<ShotSign>>;

    void Build(const CreateArgs& args);
    void OnLateFrame(float deltaTime) override;
    void Hide() { Disable(); }

    IPromise<> Animate(ShotIndication indication);
    IPromise<> Animate_Backspin_Pro(const Group& slice, const Group& sink);
    IPromise<> Animate_Topspin_Pro(const Group& stack);
    IPromise<> Animate_Smash();
    IPromise<> Animate_Smashable();
    IPromise<> Animate_Smashable_Exclaiming();
    IPromise<> Animate_Warning(const Group& warning);

    Weak<Prop> targetTrans;
    std::vector<Ref<ShotSign>> signs; ///< Never grows once made: the groups lie in it.
    Group chop, chopBoost, drive, driveBoost, loopBoost, push, pushBoost;
    Group smash, smashBoost, smashable, exclamation;
    Group warningAttack, warningBackspin, warningGeneral;
};

} // namespace Quandrel::Games::Vtx
