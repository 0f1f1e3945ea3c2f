#pragma once

#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

#include <deque>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

class PowerPackOpeningPresenter;

/// Plays a pack's stages in turn: the tearing, the characters, each currency that was won, and the summary.
class PowerPackOpeningView final : public ViewOf<PowerPackOpeningModel, PowerPackOpeningPresenter> {
private:
    /// The frames in which a stage brings its first parts in, unless it says otherwise.
    static constexpr int UsualEntranceFrames = 10;

    struct Stage {
        Ref<Games::Control> Control;
        Callback<IPromise<>()> Start; ///< Settled once its animation has played.
        /// The frames that bring its first parts in: the stage before it is let go of after them.
        int EntranceFrames = UsualEntranceFrames;
    };

    /// Over three frames or four.
    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;

    template <class TStage>
    void AddStage(const Ref<TStage>& stage, IPromise<> (TStage::*start)(), int entranceFrames = UsualEntranceFrames);

    void StartNextStage();
    /// Hides a stage that has played at once, and lets go of it once the next stage has brought its first parts in: in a
    /// quieter frame than that of the tap that ends it, in which the next stage starts, or those of the next stage's entrance.
    IPromise<> PutAway(Ref<Games::Control> stage, int framesLater);
    /// Over the frames after the opening, a few meshes a frame: those of the tearing's title and tears first, and those of
    /// the stages after it, hidden until the taps reach them, only once the pack has swung in, in the frames that wait for
    /// the tap rather than beside the entrance's own. Their texts' new glyphs are left to their drawing: written ahead for
    /// all the stages in turn, they were all taken back, at some cost, by the first glyph that a stage drew out of that order.
    IPromise<> FillStagesAhead();

    std::deque<Stage> stages; ///< The one on show, and those to come.
    Held<IPromise<>> entrance{this};
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
