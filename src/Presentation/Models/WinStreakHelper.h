#pragma once

#include "Application/UseCases/UseCaseFactory.h"
#include "Core/UpdatedField.h"

#include <utility>

namespace Quandrel::Games::Vtx {

/// Turns a win streak's bonus points into the percentage that the player is shown.
class WinStreakHelper final : public virtual Object {
public:
    explicit WinStreakHelper(Ref<IUseCaseFactory> useCases) : useCases(std::move(useCases)) {}

    int BonusToPct(int bonusPoints) const;
    UpdatedField<int> BonusToPct(UpdatedField<int> bonusPoints) const;

private:
    Ref<IUseCaseFactory> useCases;
};

} // namespace Quandrel::Games::Vtx
