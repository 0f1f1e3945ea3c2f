#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games::Vtx {
class SimpleModalLayer;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

class RewardContent;

/// Leaves a new player nothing to tap but their first power pack. It lasts as long as the screen.
class FirstPowerPackHighlightTask final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<RewardContent> FirstPowerPack;
    };

    static Ref<FirstPowerPackHighlightTask> Create(const CreateArgs& args);

    /// Resolved once the pack has begun to pulse.
    IPromise<> Execute();

private:
    Ref<RewardContent> firstPowerPack;
    Ref<SimpleModalLayer> modalLayer;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
