#pragma once

#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/EventProgress.h"
#include "Quandrel.Core/Time/DateTime.h"

namespace Quandrel::Games::Vtx::Screens::WelcomeParty {

/// How many party hats a new player has won, and how long the party lasts.
struct WelcomePartyModel : EventProgress {
    int DurationInHours = 0;
    DateTime EndTime;
};

class WelcomePartyModelBuilder final : public ModelBuilder {
public:
    /// Throws when no party is running.
    WelcomePartyModel Build() const;
};

} // namespace Quandrel::Games::Vtx::Screens::WelcomeParty
