/*
 * Combines the active win streak event with the helper's percentage into a badge, or gives none
 * when there is no bonus to show.
 */
#include "Presentation/Models/WinStreakModels.h"

#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/WinStreakHelper.h"

#include <utility>

namespace Quandrel::Games::Vtx {

WinStreakBadgeModelBuilder::WinStreakBadgeModelBuilder(Ref<UserProfile> profile, Ref<WinStreakHelper> winStreakHelper)
    : profile(std::move(profile)), winStreakHelper(std::move(winStreakHelper)) {}

std::optional<WinStreakBadgeModel> WinStreakBadgeModelBuilder::Build() const {
    const auto& event = profile->WinStreakEvent().TryGetActive();
    // The event must be tested first, as CurLevel is read through it.
    if (!event || event->CurLevel().Bonus < 1) {
        return std::nullopt;
    }
    // The bonus belongs to the current level, while the meter takes the targets of all three
    // levels.
    return WinStreakBadgeModel{.BonusPct = winStreakHelper->BonusToPct(event->CurLevel().Bonus),
                               .Meter = {event->Progress, event->Level1.Target, event->Level2.Target, event->Level3.Target}};
}

} // namespace Quandrel::Games::Vtx
