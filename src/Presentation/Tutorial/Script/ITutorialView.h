#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Math/QdVector.h"

#include <cstddef>
#include <vector>

namespace Quandrel::Games::Vtx {

/// What the tutorial shows over the match. Stages count from 1; a speech's task ends when the player has tapped it away.
class ITutorialView : public virtual Object {
public:
    /// The coach greets the player, while the match introduces itself.
    virtual void Welcome() = 0;

    /// `onStartTossing` is called while the coach is still talking.
    virtual Task<> CoachSays_StageIntro(int stage, Action onStartTossing) = 0;
    virtual Task<> CoachSays_Stage3_Guidance() = 0;
    virtual Task<> CoachSays_StageOutro(int stage) = 0;
    /// Umpire messages no longer wait for the coach's next outro.
    virtual void DontHoldUmpireMessage() = 0;

    virtual void CoachReminder_Stage(int stage) = 0;
    virtual void AnimateInArrow_Attack() = 0;
    virtual void AnimateInArrow_Backspin() = 0;
    /// Takes the reminder and the arrows away.
    virtual void Player1HitBall() = 0;

    /// The way that the ball has come so far is `length` positions long: it is shown at its end.
    virtual void BallFlight_Lengthen(std::size_t length) = 0;
    virtual Task<> BallFlight_Show(std::vector<QdVector3> positions) = 0;
    virtual void BallFlight_Hide() = 0;

    virtual void EnableHumanInput() = 0;
    virtual void DisableHumanInput() = 0;
    virtual void HideButtons() = 0;
};

} // namespace Quandrel::Games::Vtx
