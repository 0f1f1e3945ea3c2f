#pragma once

#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <optional>

namespace Quandrel::Games::Vtx {

class UserProfile;
class WinStreakHelper;

/// A streak of wins, and the wins that its three levels need.
struct WinStreakMeterModel {
    int Progress = 0;
    int Target1 = 0;
    int Target2 = 0;
    int Target3 = 0;

    bool IsComplete() const { return Progress >= Target3; }
    bool operator==(const WinStreakMeterModel&) const = default;
};

struct WinStreakBadgeModel {
    int BonusPct = 0;
    WinStreakMeterModel Meter;

    bool operator==(const WinStreakBadgeModel&) const = default;
};

/// Describes the bonus that a running win streak adds to a power pack.
class WinStreakBadgeModelBuilder final : public virtual Object {
public:
    WinStreakBadgeModelBuilder(Ref<UserProfile> profile, Ref<WinStreakHelper> winStreakHelper);

    /// None without an event, or while the streak earns no bonus.
    std::optional<WinStreakBadgeModel> Build() const;

private:
    Ref<UserProfile> profile;
    Ref<WinStreakHelper> winStreakHelper;
};

} // namespace Quandrel::Games::Vtx
