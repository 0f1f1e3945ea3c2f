/*
 * Declares the factory functions for the celebrations, one for each arena character, so that
 * callers need none of the concrete classes. Those built through
 * PointWinnerCelebrationBase::Create come back fully built but hidden, and stay so until Animate
 * is called on them.
 */
#pragma once

#include "Presentation/Game/Celebrations/PointWinnerCelebrationFactory.h"

namespace Quandrel::Games::Vtx::Celebrations {

Ref<IPointWinnerCelebration> CreateMarva(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateBrody(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateSherman(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateJatt(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateNana(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateJiYu(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateRune(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateKosmo(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateRomy(const CelebrationStage& stage);
Ref<IPointWinnerCelebration> CreateCho(const CelebrationStage& stage);

} // namespace Quandrel::Games::Vtx::Celebrations
