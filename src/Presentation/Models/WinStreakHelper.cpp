/*
 * Expresses bonus points as a whole percentage of the power points per character, which a use case
 * supplies afresh for each conversion.
 */
#include "Presentation/Models/WinStreakHelper.h"

#include "Application/UseCases/PowerPacks.h"

namespace Quandrel::Games::Vtx {

int WinStreakHelper::BonusToPct(int bonusPoints) const {
    const int pointsPerCharacter = useCases->Get<AppRequestsPowerPointsPerCharacter>()->Execute();
    // Multiplying first keeps the fraction until the end: 5 of 40 gives 12. The guard also
    // prevents division by zero.
    return bonusPoints < 1 || pointsPerCharacter < 1 ? 0 : bonusPoints * 100 / pointsPerCharacter;
}

UpdatedField<int> WinStreakHelper::BonusToPct(UpdatedField<int> bonusPoints) const {
    return {BonusToPct(bonusPoints.OldValue), BonusToPct(bonusPoints.NewValue)};
}

} // namespace Quandrel::Games::Vtx
