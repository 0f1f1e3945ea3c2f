#pragma once

#include "Core/Ids.h"
#include "Presentation/Game/Celebrations/IPointWinnerCelebration.h"
#include "Presentation/Game/Scene/ArenaProps.h"
#include "Presentation/Game/Scene/MatchCamera.h"

namespace Quandrel::Games::Vtx {

/// The parts of the match's view that a celebration plays with.
struct CelebrationStage {
    Ref<IPropContainer> Parent;
    Ref<MatchCameraRig> CameraRig;
    Ref<Vtx::Backdrop> Backdrop;
    Ref<Vtx::Barrier> Barrier;
    float ScorerBottom = 0; ///< Canvas units from the bottom of the screen.
};

namespace PointWinnerCelebrationFactory {

/// The coach's arena gets one that does nothing.
Ref<IPointWinnerCelebration> CreateFor(ArenaId arenaId, const CelebrationStage& stage);

} // namespace PointWinnerCelebrationFactory

} // namespace Quandrel::Games::Vtx
