#pragma once

#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

#include <deque>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

class PowerPackOpeningPresenter;

/// Plays a pack's stages in turn: the tearing, the characters, each currency that was won, and the summary.
class PowerPackOpeningView final : public ViewOf<PowerPackOpeningModel, PowerPackOpeningPresenter> {
private:
    struct Stage {
        Ref<Games::Control> Control;
        Action Start;
    };

    /// Over three frames or four.
    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;

    template <class TStage>
    void AddStage(const Ref<TStage>& stage, IPromise<> (TStage::*start)());

    void StartNextStage();

    std::deque<Stage> stages; ///< The one on show, and those to come.
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
