#pragma once

#include "Presentation/Game/Hud/IUmpireMessageFactory.h"
#include "Quandrel.Core/Async/Promise.h"

#include <utility>

namespace Quandrel::Games::Vtx {

/// Makes umpire messages whose wipe stays over the table, as the coach's backdrop, until the coach has finished.
class TutorialUmpireMessageFactory final : public IUmpireMessageFactory {
public:
    /// `waitForCoach` is asked as each message is made.
    explicit TutorialUmpireMessageFactory(Callback<IPromise<>()> waitForCoach) : waitForCoach(std::move(waitForCoach)) {}

    /// The message comes at once, whatever the delay.
    Task<> Create(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay) override;
    Task<> CreateAfter(Ref<Control> parent, UmpireMessageModel model, Task<> before) override;

private:
    Task<> Show(Ref<Control> parent, UmpireMessageModel model);

    Callback<IPromise<>()> waitForCoach;
};

} // namespace Quandrel::Games::Vtx
